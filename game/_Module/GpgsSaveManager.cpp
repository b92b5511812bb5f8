/*
 * Carries the player record to the game services' saved game and back as a chain of asynchronous
 * steps. A save runs from the sign-in and client tests through open, serialise and commit; a load
 * shares the open step, then reads, decodes, parses and hands the record to PlayerData. The choice
 * between save and load travels as an argument inside the open callback, not through m_saving. A
 * step that gets a failure status ends the chain with a failure popup.
 */
#include "_Module/GpgsSaveManager.h"

#include "_Module/TextLogSink.h"
#include "_Small Function/PlayerData.h"
#include "_Small Function/SaveDataClass.h"
#include "engine/Handle.h"
#include "engine/Log.h"

namespace game {

using engine::GameServices;
using engine::Log;
using engine::SavedGameMetadata;
using engine::SavedGameStatus;

bool GpgsSaveManager::Authenticated() const {
    return GameServices::IsAuthenticated();
}

void GpgsSaveManager::SaveToCloud(const std::string& filename) {
    m_saveName = filename;
    if (!Authenticated()) {
        Log::Info("Not authenticated!");
        Report(TextLogSink::FailedSave);
        return;
    }
    if (!GameServices::HasSavedGameClient()) {
        Log::Warn("No saved-game client; nothing was saved");
        Report(TextLogSink::FailedSave);
        return;
    }
    Log::Info("Saving progress to the cloud... filename: {}", filename);
    m_saving = true;
    // The answer comes later, so the callback holds a handle instead of this and does nothing when
    // get() gives null.
    engine::Handle<GpgsSaveManager> self(this);
    GameServices::OpenWithAutomaticConflictResolution(
        filename, [self](SavedGameStatus status, const SavedGameMetadata& game) {
            if (GpgsSaveManager* m = self.get()) m->OnSavedGameOpened(true, status, game);
        });
}

void GpgsSaveManager::LoadFromCloud(const std::string& filename) {
    m_saveName = filename;
    Log::Info("Loading game progress from the cloud.");
    m_saving = false;
    if (!GameServices::HasSavedGameClient()) {
        Log::Warn("No saved-game client; nothing was loaded");
        Report(TextLogSink::FailedLoad);
        return;
    }
    // The record belongs to the signed-in account; without one there is nothing to load.
    if (!Authenticated()) {
        Log::Info("Not authenticated!");
        Report(TextLogSink::FailedLoad);
        return;
    }
    engine::Handle<GpgsSaveManager> self(this);
    GameServices::OpenWithAutomaticConflictResolution(
        filename, [self](SavedGameStatus status, const SavedGameMetadata& game) {
            if (GpgsSaveManager* m = self.get()) m->OnSavedGameOpened(false, status, game);
        });
}

// Second step of both requests. The commit and the read both need the metadata delivered here, so
// neither can start before this answer.
void GpgsSaveManager::OnSavedGameOpened(bool saving, SavedGameStatus status,
                                        const SavedGameMetadata& game) {
    if (status != SavedGameStatus::Success) {
        Log::Warn("Error opening game: {}", engine::ToString(status));
        Report(saving ? TextLogSink::FailedSave : TextLogSink::FailedLoad);
        return;
    }
    engine::Handle<GpgsSaveManager> self(this);
    if (!saving) {
        GameServices::ReadBinaryData(
            game, [self](SavedGameStatus s, const std::optional<std::vector<std::uint8_t>>& bytes) {
                if (GpgsSaveManager* m = self.get()) m->OnSavedGameRead(s, bytes);
            });
        return;
    }
    // ToBytes turns a missing player into an empty text, so this test must come before it:
    // otherwise the commit would replace the cloud record with zero bytes.
    if (PlayerData::GetInstance() == nullptr) {
        Log::Error("No player data to save to the cloud");
        Report(TextLogSink::FailedSave);
        return;
    }
    GameServices::CommitUpdate(game, ToBytes(),
                               [self](SavedGameStatus s, const SavedGameMetadata& written) {
                                   if (GpgsSaveManager* m = self.get())
                                       m->OnSavedGameWritten(s, written);
                               });
}

void GpgsSaveManager::OnSavedGameWritten(SavedGameStatus status, const SavedGameMetadata& game) {
    if (status != SavedGameStatus::Success) {
        Log::Warn("Error saving game: {}", engine::ToString(status));
        Report(TextLogSink::FailedSave);
        return;
    }
    Report(TextLogSink::SuccessSave);
    Log::Info("Game {} written", game.description);
}

void GpgsSaveManager::OnSavedGameRead(SavedGameStatus status,
                                      const std::optional<std::vector<std::uint8_t>>& bytes) {
    if (status != SavedGameStatus::Success) {
        Log::Warn("Error reading game: {}", engine::ToString(status));
        Report(TextLogSink::FailedLoad);
        return;
    }
    Log::Info("SaveGameLoaded, success={}", engine::ToString(status));
    ProcessCloudData(bytes);
}

// Serialises the player state at commit time, not when SaveToCloud was called, so changes made
// while the saved game was opening are included. With no player, both saveString and the result
// are empty.
std::vector<std::uint8_t> GpgsSaveManager::ToBytes() {
    const PlayerData* data = PlayerData::GetInstance();
    saveString = data ? data->ToJsonData() : std::string();
    // The iterator pair copies byte for byte: a UTF-8 é goes out as the two bytes 195 and 169, and
    // FromBytes rebuilds the same string.
    return {saveString.begin(), saveString.end()};
}

std::string GpgsSaveManager::FromBytes(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

// Absent and empty bytes differ: the first ends here with just a log line, the second becomes an
// empty text that MergeWith answers with FailedLoad.
void GpgsSaveManager::ProcessCloudData(const std::optional<std::vector<std::uint8_t>>& bytes) {
    if (!bytes) {
        // The loading popup closes itself after its time-out.
        Log::Info("No data saved to the cloud yet...");
        return;
    }
    Log::Info("Decoding cloud data from bytes.");
    const std::string text = FromBytes(*bytes);
    Log::Info("Merging with existing game progress.");
    MergeWith(text);
}

void GpgsSaveManager::MergeWith(const std::string& text) {
    if (text.empty()) {
        Log::Info("Loaded save string doesn't have any content");
        Report(TextLogSink::FailedLoad);
        return;
    }
    std::string error;
    // Parsing yields a whole record or nothing, so PlayerData is touched only after the full text
    // was accepted.
    const auto record = SaveDataClass::FromJson(text, error);
    if (!record) {
        Log::Warn("Cloud save refused ({}); the local progress is kept", error);
        Report(TextLogSink::FailedLoad);
        return;
    }
    PlayerData* data = PlayerData::GetInstance();
    if (data == nullptr) {
        Log::Error("No player data to take the cloud save");
        Report(TextLogSink::FailedLoad);
        return;
    }
    data->SetCloudData(*record);
    // The text popup of this kind closes the loading popup itself and refreshes the lobby.
    TextLogSink::CallTextLog(TextLogSink::SuccessLoad);
}

// Closing comes first, since the message opens a popup of its own, which would otherwise be the
// top one.
void GpgsSaveManager::Report(int kind) {
    TextLogSink::CloseTopPopup();
    TextLogSink::CallTextLog(kind);
}

}  // namespace game
