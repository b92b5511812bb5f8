#pragma once
// Local stand-in for the game-services platform: sign-in of the local player, achievements and
// named saved games, kept in files of the data folder (the sign-in and the unlocked
// achievements in "gameservices.json", read again when the folder is set). Every answer arrives through its callback on
// a later frame (after Update), never inside the call that asked, as a network service would.
// Tests can make sign-in or any saved-game step fail, or take the saved-game client away.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {

enum class SavedGameStatus {
    Success,
    BadInputError,
    AuthenticationError,
    TimeoutError,
    InternalError
};
const char* ToString(SavedGameStatus status);

struct SavedGameMetadata {
    std::string filename;
    std::string description;
    bool isOpen = false;
};

class GameServices {
public:
    using Bytes = std::vector<std::uint8_t>;
    using OpenCallback = std::function<void(SavedGameStatus, const SavedGameMetadata&)>;
    // No value: the saved game holds no data at all (never written). An empty value: it was
    // written with zero bytes.
    using ReadCallback = std::function<void(SavedGameStatus, const std::optional<Bytes>&)>;
    using CommitCallback = std::function<void(SavedGameStatus, const SavedGameMetadata&)>;

    // Saved games live in `dir` as "<name>.savedgame". Until a folder is set every saved-game
    // step fails. Setting a folder reads the sign-in and achievements kept there.
    static void SetDataDir(std::filesystem::path dir);
    static std::filesystem::path SavedGamePath(const std::string& name);

    // --- set-up
    struct Configuration {
        bool savedGames = false;
        std::string ToText() const;
    };
    // Makes the platform, with this configuration, the active game-services platform.
    static void Activate(const Configuration& config, bool debugLog);
    static bool IsActivated();

    // --- sign-in
    static bool IsAuthenticated();
    static void Authenticate(std::function<void(bool success)> done);
    static void SignOut();

    // --- achievements
    // Progress of 100 or more unlocks the achievement for good; signed out, nothing changes
    // and the answer is false.
    static void ReportProgress(const std::string& achievementId, double progress,
                               std::function<void(bool success)> done);
    static bool IsUnlocked(const std::string& achievementId);
    static const std::set<std::string>& UnlockedAchievements();
    // Every report so far, in order (tests).
    static const std::vector<std::string>& ReportedAchievements();

    // The account's achievements as the platform's screen lists them, in order: each id with
    // the title the player reads. The game describes them when it reads its identifiers.
    struct AchievementEntry {
        std::string id;
        std::string title;
    };
    static void DescribeAchievements(std::vector<AchievementEntry> entries);
    static const std::vector<AchievementEntry>& DescribedAchievements();

    // --- the platform's own screens: one is open at a time until the player closes it (drawn
    // by TestServicesPresenter in the window), each opening logged and counted
    enum class Screen { None, Achievements, Leaderboard };
    static void ShowAchievementsUI();
    static void ShowLeaderboardUI();
    static Screen ShownScreen();
    static void CloseScreen();
    static int AchievementScreensShown();
    static int LeaderboardScreensShown();

    // --- saved games
    static bool HasSavedGameClient();
    // Opens (creating when new) the named saved game. Names are 1-64 letters, digits, '_' or
    // '-'. Requires sign-in.
    static void OpenWithAutomaticConflictResolution(const std::string& name, OpenCallback done);
    static void ReadBinaryData(const SavedGameMetadata& game, ReadCallback done);
    // Replaces the content (the metadata update changes nothing here).
    static void CommitUpdate(const SavedGameMetadata& game, Bytes data, CommitCallback done);

    // --- test controls
    enum class Step { Open, Read, Commit };
    // The answer the next sign-ins give (true by default).
    static void SetSignInAnswer(bool success);
    // Makes every later call of the step end with `status` (Success lifts it).
    static void FailStep(Step step, SavedGameStatus status);
    static void SetSavedGameClientPresent(bool present);
    // Signed out, nothing unlocked or reported, no failures, client present, sign-in succeeds;
    // the data folder is kept (and its files are not touched).
    static void Reset();
};

}  // namespace engine
