/*
 * Acts as the platform's game services on the local machine: sign-in, achievements and saved
 * games, kept as files in a data folder. One static State is shared by all functions. Requests
 * with a callback go through Deliver, which runs their work after waiting for the next frame, so
 * they see the state of that moment and not of the call. A saved game is opened first, and the
 * metadata from that is then used to read or commit; each step checks its preconditions afresh.
 * SetDataDir loads the sign-in and achievements that SaveState wrote earlier.
 */
#include "engine/GameServices.h"

#include <array>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Runtime.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// A saved game of the game is a few kilobytes; anything far larger is not one of ours.
constexpr std::uintmax_t kMaxSavedGameBytes = 1 << 20;

// Only signedIn and unlocked are written to disk; the rest lasts as long as the process or until
// Reset. An empty dir means that nothing is stored.
struct State {
    fs::path dir;
    bool activated = false;
    bool signedIn = false;
    std::set<std::string> unlocked;
    std::vector<std::string> reported;
    std::vector<GameServices::AchievementEntry> described;
    GameServices::Screen shown = GameServices::Screen::None;
    int achievementScreens = 0;
    int leaderboardScreens = 0;
    bool signInAnswer = true;
    bool clientPresent = true;
    // Indexed by the value of Step, with Success meaning that no failure is forced. A new Step
    // needs another entry here.
    std::array<SavedGameStatus, 3> failures{SavedGameStatus::Success, SavedGameStatus::Success,
                                            SavedGameStatus::Success};
};

State& S() {
    static State state;
    return state;
}

// Owner of the delivery routines; compared only.
const char kDeliveryOwner = 0;

// Takes the function by value so that it lives in the coroutine's frame across the wait; a
// reference would outlive its target once Deliver returned.
Routine DeliverLater(std::function<void()> fn) {
    co_await NextFrame();
    fn();
}

void Deliver(std::function<void()> fn) {
    Runtime::Get().routines().Start(&kDeliveryOwner, DeliverLater(std::move(fn)));
}

// The name becomes part of a file name, so separators and dots are refused: "slot_1" passes, "a/b"
// and "a.b" do not. Fixed ranges keep the answer independent of the locale.
bool ValidName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    for (const char ch : name) {
        const bool ok = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') ||
                        (ch >= '0' && ch <= '9') || ch == '_' || ch == '-';
        if (!ok) return false;
    }
    return true;
}

SavedGameStatus Failure(GameServices::Step step) {
    return S().failures[static_cast<size_t>(step)];
}

// The status every saved-game step checks before doing anything.
SavedGameStatus Precondition(GameServices::Step step, const std::string& name) {
    // The order decides which error is seen. A forced failure wins even when signed out, and a bad
    // name while signed out gives AuthenticationError without a warning.
    if (const SavedGameStatus injected = Failure(step); injected != SavedGameStatus::Success)
        return injected;
    if (!S().signedIn) return SavedGameStatus::AuthenticationError;
    if (!ValidName(name)) {
        Log::Warn("Saved game name \"{}\" refused: use 1-64 letters, digits, '_' or '-'", name);
        return SavedGameStatus::BadInputError;
    }
    if (S().dir.empty()) {
        Log::Error("Saved games have no data folder; nothing can be read or written");
        return SavedGameStatus::InternalError;
    }
    return SavedGameStatus::Success;
}

// A missing file is a Success with no value, which differs from an empty file, a Success with zero
// bytes. Callers must look at both the status and the optional.
SavedGameStatus ReadFile(const fs::path& file, std::optional<GameServices::Bytes>& out) {
    std::error_code ec;
    // The link itself is checked, not its target, so a link whose target is gone is reported as
    // unreadable and not as "no saved game".
    if (!fs::exists(fs::symlink_status(file, ec))) {
        out.reset();
        return SavedGameStatus::Success;
    }
    const auto size = fs::file_size(file, ec);
    // The size is checked before anything is loaded; the limit is 1,048,576 bytes. ec is tested
    // first, since the next call would overwrite the reason from file_size.
    if (ec || !fs::is_regular_file(file, ec) || size > kMaxSavedGameBytes) {
        Log::Error("Saved game {} cannot be read ({})", file.string(),
                   ec ? ec.message() : "not a file of a saved game's size");
        return SavedGameStatus::InternalError;
    }
    std::ifstream in(file, std::ios::binary);
    GameServices::Bytes bytes((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
    if (!in.is_open() || in.bad()) {
        Log::Error("Saved game {} cannot be read", file.string());
        return SavedGameStatus::InternalError;
    }
    out = std::move(bytes);
    return SavedGameStatus::Success;
}

// Written beside and renamed over, so a crash leaves the old content or the new, never half.
SavedGameStatus WriteFile(const fs::path& file, const GameServices::Bytes& data) {
    std::error_code ec;
    // An error here is not reported on its own: if the folder is missing, opening the temporary
    // file fails below and is logged there.
    fs::create_directories(file.parent_path(), ec);
    // The temporary file sits in the same folder, so the rename stays within one file system and
    // can replace the old file in one step.
    fs::path temp = file;
    temp += ".new";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data.data()),
                  static_cast<std::streamsize>(data.size()));
        // Closed before the check, because the last buffered bytes are written only now and a full
        // disk may not show until then.
        out.close();
        if (!out) {
            Log::Error("Saved game {} cannot be written", temp.string());
            fs::remove(temp, ec);
            return SavedGameStatus::InternalError;
        }
    }
    fs::rename(temp, file, ec);
    if (ec) {
        Log::Error("Saved game {} cannot be replaced ({})", file.string(), ec.message());
        fs::remove(temp, ec);
        return SavedGameStatus::InternalError;
    }
    return SavedGameStatus::Success;
}

fs::path StateFile() { return S().dir / "gameservices.json"; }

// The sign-in and the unlocked achievements, as the platform remembers them between runs.
void SaveState() {
    if (S().dir.empty()) return;
    nlohmann::json j;
    j["signedIn"] = S().signedIn;
    j["achievements"] = S().unlocked;
    const std::string text = j.dump(2);
    // The result is not passed on. WriteFile logs a failure, and the state in memory stays as it
    // is.
    WriteFile(StateFile(), GameServices::Bytes(text.begin(), text.end()));
}

void LoadState() {
    if (S().dir.empty()) return;  // nothing to read: the run's own state stands
    // Cleared before reading, so a folder without a usable record starts signed out and keeps
    // nothing from the previous folder.
    S().signedIn = false;
    S().unlocked.clear();
    std::optional<GameServices::Bytes> bytes;
    if (ReadFile(StateFile(), bytes) != SavedGameStatus::Success || !bytes) return;
    // The last argument turns exceptions off. Broken text gives a value that is not an object,
    // both lookups then yield end(), and the check below rejects it.
    const auto j = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    const auto signedIn = j.is_object() ? j.find("signedIn") : j.end();
    const auto achievements = j.is_object() ? j.find("achievements") : j.end();
    if (signedIn == j.end() || !signedIn->is_boolean() || achievements == j.end() ||
        !achievements->is_array()) {
        Log::Warn("{} is not a game-services record; starting signed out with no achievements",
                  StateFile().string());
        return;
    }
    S().signedIn = signedIn->get<bool>();
    // Entries that are not strings are skipped while the others are kept.
    for (const auto& id : *achievements)
        if (id.is_string()) S().unlocked.insert(id.get<std::string>());
}

}  // namespace

const char* ToString(SavedGameStatus status) {
    // There is no default label, so a compiler can warn when a status is added without a name. The
    // return after the switch covers values outside the enum.
    switch (status) {
        case SavedGameStatus::Success:
            return "Success";
        case SavedGameStatus::BadInputError:
            return "BadInputError";
        case SavedGameStatus::AuthenticationError:
            return "AuthenticationError";
        case SavedGameStatus::TimeoutError:
            return "TimeoutError";
        case SavedGameStatus::InternalError:
            return "InternalError";
    }
    return "InternalError";
}

// Replaces the current sign-in and achievements with those stored in the new folder. An empty path
// leaves them as they are.
void GameServices::SetDataDir(fs::path dir) {
    S().dir = std::move(dir);
    LoadState();
}

std::string GameServices::Configuration::ToText() const {
    return std::string("Configuration(savedGames=") + (savedGames ? "true" : "false") + ")";
}

// Only records the flag; the other functions here do not check it.
void GameServices::Activate(const Configuration& config, bool debugLog) {
    S().activated = true;
    if (debugLog) Log::Debug("Game services (local stand-in) active: {}", config.ToText());
}

bool GameServices::IsActivated() { return S().activated; }

// Joins the name in unchecked. The read and commit steps call this only after Precondition has
// accepted the name.
fs::path GameServices::SavedGamePath(const std::string& name) {
    return S().dir / (name + ".savedgame");
}

bool GameServices::IsAuthenticated() {
    return S().signedIn;
}

void GameServices::Authenticate(std::function<void(bool)> done) {
    Deliver([done = std::move(done)] {
        // The answer is taken when the work runs, so SetSignInAnswer still counts after the
        // request was made. A refusal also ends an earlier sign-in and is saved.
        S().signedIn = S().signInAnswer;
        SaveState();
        if (done) done(S().signedIn);
    });
}

// Takes effect at once, so requests still waiting for their frame are then handled as signed out.
void GameServices::SignOut() {
    S().signedIn = false;
    SaveState();
}

void GameServices::ReportProgress(const std::string& achievementId, double progress,
                                  std::function<void(bool)> done) {
    // Records every call immediately, including repeats and calls made while signed out.
    S().reported.push_back(achievementId);
    Deliver([achievementId, progress, done = std::move(done)] {
        const bool ok = S().signedIn && !achievementId.empty();
        // Progress below 100 answers true but is not stored: 50 leaves the achievement locked. The
        // insert is new only the first time, so repeats do not write the file again.
        if (ok && progress >= 100.0 && S().unlocked.insert(achievementId).second) SaveState();
        if (done) done(ok);
    });
}

bool GameServices::IsUnlocked(const std::string& achievementId) {
    return S().unlocked.count(achievementId) > 0;
}

// Refers to the live set, so later unlocks, SetDataDir and Reset show through it.
const std::set<std::string>& GameServices::UnlockedAchievements() { return S().unlocked; }

const std::vector<std::string>& GameServices::ReportedAchievements() { return S().reported; }

void GameServices::DescribeAchievements(std::vector<AchievementEntry> entries) {
    S().described = std::move(entries);
}

const std::vector<GameServices::AchievementEntry>& GameServices::DescribedAchievements() {
    return S().described;
}

// Opens even when signed out and replaces a leaderboard that is showing. The count rises with each
// call, and closing the screen does not lower it.
void GameServices::ShowAchievementsUI() {
    ++S().achievementScreens;
    S().shown = Screen::Achievements;
    Log::Info("Game services (local stand-in): achievements screen, {} unlocked{}",
              S().unlocked.size(), S().signedIn ? "" : " (signed out)");
}

void GameServices::ShowLeaderboardUI() {
    ++S().leaderboardScreens;
    S().shown = Screen::Leaderboard;
    Log::Info("Game services (local stand-in): leaderboard screen (no scores are kept){}",
              S().signedIn ? "" : " (signed out)");
}

GameServices::Screen GameServices::ShownScreen() { return S().shown; }
void GameServices::CloseScreen() { S().shown = Screen::None; }

int GameServices::AchievementScreensShown() { return S().achievementScreens; }
int GameServices::LeaderboardScreensShown() { return S().leaderboardScreens; }

bool GameServices::HasSavedGameClient() {
    return S().clientPresent;
}

// Touches no file. A name that was never saved opens with Success, and the following read then
// reports Success without bytes.
void GameServices::OpenWithAutomaticConflictResolution(const std::string& name, OpenCallback done) {
    Deliver([name, done = std::move(done)] {
        const SavedGameStatus status = Precondition(Step::Open, name);
        SavedGameMetadata game;
        game.filename = name;
        game.isOpen = status == SavedGameStatus::Success;
        if (done) done(status, game);
    });
}

void GameServices::ReadBinaryData(const SavedGameMetadata& game, ReadCallback done) {
    // The metadata is captured by value, because the caller's object may be gone when this runs.
    Deliver([game, done = std::move(done)] {
        // Checked again after the open, since a sign-out may have come in between. Metadata that
        // did not come from a successful open gives BadInputError.
        SavedGameStatus status = Precondition(Step::Read, game.filename);
        if (status == SavedGameStatus::Success && !game.isOpen)
            status = SavedGameStatus::BadInputError;
        std::optional<Bytes> bytes;
        if (status == SavedGameStatus::Success)
            status = ReadFile(SavedGamePath(game.filename), bytes);
        if (status != SavedGameStatus::Success) bytes.reset();
        if (done) done(status, bytes);
    });
}

// Replaces the whole content of the saved game. The metadata goes back unchanged, so it still
// counts as open and can be used for another commit.
void GameServices::CommitUpdate(const SavedGameMetadata& game, Bytes data, CommitCallback done) {
    Deliver([game, data = std::move(data), done = std::move(done)] {
        SavedGameStatus status = Precondition(Step::Commit, game.filename);
        if (status == SavedGameStatus::Success && !game.isOpen)
            status = SavedGameStatus::BadInputError;
        if (status == SavedGameStatus::Success)
            status = WriteFile(SavedGamePath(game.filename), data);
        if (done) done(status, game);
    });
}

void GameServices::SetSignInAnswer(bool success) {
    S().signInAnswer = success;
}

// The failure applies to every later run of that step until Success is set for it or Reset is
// called.
void GameServices::FailStep(Step step, SavedGameStatus status) {
    S().failures[static_cast<size_t>(step)] = status;
}

// Changes only the answer of HasSavedGameClient; opening, reading and committing do not look at
// it.
void GameServices::SetSavedGameClientPresent(bool present) {
    S().clientPresent = present;
}

void GameServices::Reset() {
    // The folder is taken out first because the whole State is replaced, then put back. Files on
    // disk are not touched or read again, so the state is signed out until SetDataDir or
    // Authenticate. Work already queued still runs, against the new state.
    fs::path dir = std::move(S().dir);
    S() = State{};
    S().dir = std::move(dir);
}

}  // namespace engine
