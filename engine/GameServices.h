#pragma once
// Local stand-in for the game-services platform: sign-in of the local player and named saved
// games, each kept in a file of the data folder. Every answer arrives through its callback on
// a later frame (after Update), never inside the call that asked, as a network service would.
// Tests can make sign-in or any saved-game step fail, or take the saved-game client away.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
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
    // step fails.
    static void SetDataDir(std::filesystem::path dir);
    static std::filesystem::path SavedGamePath(const std::string& name);

    // --- sign-in
    static bool IsAuthenticated();
    static void Authenticate(std::function<void(bool success)> done);
    static void SignOut();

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
    // Signed out, no failures, client present, sign-in succeeds; the data folder is kept.
    static void Reset();
};

}  // namespace engine
