/*
 * Signs the player in to the platform's game services and reports achievements for stages and
 * stars. Awake loads an identifier for every threshold, InitGPGS repeats an earlier sign-in if the
 * player data says so, and LoginGPGS stores the outcome for the next launch. Opening either
 * platform screen first runs UpdateRecord, which reports each threshold reached so far, and then
 * goes through ShowSignedIn, which signs in if needed.
 */
#include "_Module/GpgsManager.h"

#include <nlohmann/json.hpp>

#include "_Module/ServiceSeams.h"
#include "_Small Function/PlayerData.h"
#include "engine/Assets.h"
#include "engine/GameServices.h"
#include "engine/Handle.h"
#include "engine/Log.h"

namespace game {

using engine::GameServices;

// Must stay ascending, because Achievements stops at the first threshold above the player's stage.
// Each number is also the key looked up in the settings asset.
const std::vector<int>& GpgsManager::StageThresholds() {
    static const std::vector<int> t{10, 50, 100, 300, 500, 700, 1000, 1500, 2000, 2500, 3000};
    return t;
}

const std::vector<int>& GpgsManager::StarThresholds() {
    static const std::vector<int> t{100, 200, 300, 500, 700, 900, 1000, 1500, 2000, 3000, 5000};
    return t;
}

void GpgsManager::Awake() { LoadIdentifiers(); }

// Every threshold gets an identifier: the asset's, or a placeholder named after it when the
// asset lacks one (logged), so a broken settings file costs reports, never a crash.
void GpgsManager::LoadIdentifiers() {
    nlohmann::json json;
    if (const auto text = engine::Assets::ReadText(kAchievementsAsset)) {
        json = nlohmann::json::parse(*text, nullptr, false);
        if (json.is_discarded() || !json.is_object()) {
            engine::Log::Warn("{}: not a JSON object; placeholder achievement ids used",
                              kAchievementsAsset);
            json = nlohmann::json::object();
        }
    } else {
        engine::Log::Warn("{} is missing; placeholder achievement ids used", kAchievementsAsset);
        json = nlohmann::json::object();
    }
    // Fills one map from one section of the asset. A missing section is treated like a section
    // with no entries, so each threshold gets a placeholder.
    auto fill = [&](const char* table, const std::vector<int>& thresholds,
                    std::map<int, std::string>& out) {
        out.clear();
        const auto it = json.find(table);
        const bool present = it != json.end() && it->is_object();
        for (const int threshold : thresholds) {
            const std::string key = std::to_string(threshold);
            // The contains test has to come first, since indexing a non-const JSON object with an
            // absent key would insert it.
            if (present && it->contains(key) && (*it)[key].is_string() &&
                !(*it)[key].get_ref<const std::string&>().empty()) {
                out[threshold] = (*it)[key].get<std::string>();
            } else {
                // An empty object here follows a missing or broken asset, which has been logged
                // once already; this avoids 22 more warnings.
                if (!json.empty())
                    engine::Log::Warn("{}: {}.{} not set; placeholder id used", kAchievementsAsset,
                                      table, key);
                // For example, "clearStage_10" for stage 10.
                out[threshold] = std::string(table) + "_" + key;
            }
        }
    };
    fill("clearStage", StageThresholds(), clearStage_achieveIDAOS_lst);
    fill("collectStars", StarThresholds(), collectStars_achieveIDAOS_lst);

    // The account's list as the platform's achievements screen shows it.
    std::vector<GameServices::AchievementEntry> entries;
    // Indexing the maps is fine at this point because fill has just set an entry for every
    // threshold.
    for (const int t : StageThresholds())
        entries.push_back({clearStage_achieveIDAOS_lst[t], "Clear stage " + std::to_string(t)});
    for (const int t : StarThresholds())
        entries.push_back({collectStars_achieveIDAOS_lst[t], "Collect " + std::to_string(t) + " stars"});
    GameServices::DescribeAchievements(std::move(entries));
}

void GpgsManager::InitGPGS() {
    bLogin_ = GameServices::IsAuthenticated();
    const PlayerData* data = PlayerData::GetInstance();
    if (data && data->IsGpgsLogin()) LoginGPGS();
}

// Does nothing when already signed in, and then the callback isn't called, so a caller that relies
// on it must check first, as ShowSignedIn does.
void GpgsManager::LoginGPGS(std::function<void(bool)> callback) {
    if (GameServices::IsAuthenticated()) return;
    // Set before the request so that an answer arriving immediately can still clear it.
    IsLoginLoading = true;
    GameServices::Configuration config;
    config.savedGames = true;
    GameServices::Activate(config, false);
    engine::Log::Info("{} config", config.ToText());
    GameServices::Authenticate([callback = std::move(callback)](bool success) {
        // The choice is stored and the loading flag cleared before the callback runs, so the
        // callback sees the finished state. A failed attempt stores false, which also stops the
        // automatic sign-in at the next launch.
        if (PlayerData* data = PlayerData::GetInstance()) data->SetIsGpgsLogin(success);
        IsLoginLoading = false;
        if (callback) callback(success);
    });
}

void GpgsManager::LogoutGPGS() {
    if (!GameServices::IsAuthenticated()) return;
    GameServices::SignOut();
    bLogin_ = false;
    if (PlayerData* data = PlayerData::GetInstance()) data->SetIsGpgsLogin(false);
}

// Recomputes everything on each call and reports reached thresholds again. At stage 120 with 250
// stars, it reports stages 10, 50 and 100 and stars 100 and 200. Without player data the star
// total stays 0 and no star achievement is reported.
void GpgsManager::UpdateRecord() {
    const int n = ServiceSeams::StageNumber;
    Achievements(n);
    int stars = 0;
    if (const PlayerData* data = PlayerData::GetInstance())
        for (int level = 1; level <= n; ++level) stars += data->GetLevelStartCount(level);
    AchievementStar(stars);
}

void GpgsManager::ShowAchievementUI() {
    UpdateRecord();
    ShowSignedIn(&GameServices::ShowAchievementsUI);
}

void GpgsManager::ShowLeaderboardUI() {
    UpdateRecord();
    ShowSignedIn(&GameServices::ShowLeaderboardUI);
}

void GpgsManager::ShowSignedIn(void (*show)()) {
    // Signed in: the screen at once. Signed out: the sign-in first and the screen once it has
    // succeeded; asking for the screen before that as well would open it twice.
    if (bLogin_ || GameServices::IsAuthenticated()) {
        show();
        return;
    }
    // If the manager is gone by the time the answer arrives, only the update of bLogin_ is
    // skipped; show is a plain function pointer and still runs on success.
    engine::Handle<GpgsManager> self(this);
    LoginGPGS([self, show](bool success) {
        if (GpgsManager* manager = self.get()) manager->bLogin_ = success;
        if (success) show();
    });
}

void GpgsManager::Achievements(int stage) {
    for (const int threshold : StageThresholds()) {
        if (threshold > stage) break;
        SetAchievementString(threshold);
    }
}

void GpgsManager::AchievementStar(int stars) {
    for (const int threshold : StarThresholds()) {
        if (threshold > stars) break;
        SetAchievementStarString(threshold);
    }
}

// Uses find, so a number that isn't a threshold, such as 20, is ignored and adds no empty
// identifier to the map.
void GpgsManager::SetAchievementString(int threshold) {
    const auto it = clearStage_achieveIDAOS_lst.find(threshold);
    if (it != clearStage_achieveIDAOS_lst.end()) ReportProgress(it->second, 100);
}

void GpgsManager::SetAchievementStarString(int threshold) {
    const auto it = collectStars_achieveIDAOS_lst.find(threshold);
    if (it != collectStars_achieveIDAOS_lst.end()) ReportProgress(it->second, 100);
}

// The callback keeps its own copy of the identifier because it may run after the caller's string
// is gone.
void GpgsManager::ReportProgress(const std::string& identifier, double /*progress*/) {
    // Always reported as complete: every achievement here is all or nothing.
    GameServices::ReportProgress(identifier, 100.0, [identifier](bool success) {
        if (!success) engine::Log::Info("Achievement {} not recorded (not signed in)", identifier);
    });
}

}  // namespace game
