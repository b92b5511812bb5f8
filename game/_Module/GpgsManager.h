#pragma once
// Game-services sign-in and achievements. Signs the player in and out, remembers the choice in
// the player data (IsGpgsLogin) so that the next launch signs in by itself only after a
// successful sign-in, and reports the achievements for stages reached and stars gathered.
// The achievement identifiers are account settings, read from "Settings/Achievements".

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "_Module/Singleton.h"

namespace game {

class GpgsManager : public Singleton<GpgsManager> {
public:
    static constexpr const char* kAchievementsAsset = "Settings/Achievements";

    // threshold -> achievement identifier on the platform.
    std::map<int, std::string> clearStage_achieveIDAOS_lst;
    std::map<int, std::string> collectStars_achieveIDAOS_lst;

    bool bLogin() const { return bLogin_; }
    void SetbLogin(bool v) { bLogin_ = v; }
    // A sign-in request is under way.
    static inline bool IsLoginLoading = false;

    void Awake() override;

    void InitGPGS();
    void LoginGPGS(std::function<void(bool)> callback = nullptr);
    void LogoutGPGS();
    void UpdateRecord();
    void ShowAchievementUI();
    void ShowLeaderboardUI();
    void Achievements(int stage);
    void AchievementStar(int stars);
    void SetAchievementString(int threshold);
    void SetAchievementStarString(int threshold);
    void ReportProgress(const std::string& identifier, double progress);

    // The thresholds, ascending.
    static const std::vector<int>& StageThresholds();
    static const std::vector<int>& StarThresholds();

private:
    void LoadIdentifiers();
    // Runs `show` (a platform screen) once, signing in first when needed.
    void ShowSignedIn(void (*show)());

    bool bLogin_ = false;
};

}  // namespace game
