#pragma once
// Copies the player's whole state to the game services' saved game and brings it back.
// Requests return at once; the outcome arrives on a later frame and is told to the player
// through the text popup (after closing the loading popup the caller opened). Each request
// remembers whether it is a save or a load, so a second request started before the first
// has answered cannot turn the first into the other kind.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "_Module/Singleton.h"
#include "engine/GameServices.h"

namespace game {

class GpgsSaveManager : public Singleton<GpgsSaveManager> {
public:
    static constexpr const char* kSaveName = "SaveData";

    // The local player is signed in to the game services.
    bool Authenticated() const;

    void SaveToCloud(const std::string& filename);
    void LoadFromCloud(const std::string& filename);

    // The player record as UTF-8 JSON (also kept in saveString).
    std::vector<std::uint8_t> ToBytes();
    static std::string FromBytes(const std::vector<std::uint8_t>& bytes);

    // The steps of a load after the read: no bytes at all ends quietly; otherwise the text is
    // decoded and merged.
    void ProcessCloudData(const std::optional<std::vector<std::uint8_t>>& bytes);
    // Checks and applies a received record. A text that is not a valid record is refused
    // and the local state is left as it was.
    void MergeWith(const std::string& text);

    // The latest request.
    bool m_saving = false;
    std::string m_saveName = "game_save_name";
    // The last JSON text sent.
    std::string saveString;

private:
    void OnSavedGameOpened(bool saving, engine::SavedGameStatus status,
                           const engine::SavedGameMetadata& game);
    void OnSavedGameWritten(engine::SavedGameStatus status, const engine::SavedGameMetadata& game);
    void OnSavedGameRead(engine::SavedGameStatus status,
                         const std::optional<std::vector<std::uint8_t>>& bytes);
    // Closes the loading popup and tells the player.
    static void Report(int kind);
};

}  // namespace game
