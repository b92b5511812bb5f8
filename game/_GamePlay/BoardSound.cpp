/*
 * Sends each clip name to one replaceable callback; the sound manager's callback turns the name
 * into a member pointer and reads that member when the sound plays.
 */
#include "_GamePlay/BoardSound.h"

#include <string>
#include <unordered_map>

#include "_Module/SoundManager.h"

namespace game {

namespace {
BoardSound::Player& Current() {
    // Built on first use, so it exists however early a player is installed.
    static BoardSound::Player player;
    return player;
}

using ClipField = engine::AudioClipPtr SoundManager::*;

ClipField FieldNamed(std::string_view name) {
    static const std::unordered_map<std::string, ClipField> byName = [] {
        std::unordered_map<std::string, ClipField> m;
        // If a name is listed twice, emplace keeps the first field.
        for (const SoundManager::NamedClip& c : SoundManager::NamedClips()) m.emplace(c.name, c.field);
        return m;
    }();
    const auto it = byName.find(std::string(name));
    return it == byName.end() ? nullptr : it->second;
}
}  // namespace

void BoardSound::Play(std::string_view clip) {
    if (Current()) Current()(clip);
}

void BoardSound::SetPlayer(Player player) { Current() = std::move(player); }

void BoardSound::UseSoundManager() {
    SetPlayer([](std::string_view clip) {
        const ClipField field = FieldNamed(clip);
        if (!field) return;
        // The table holds member pointers, not clips, so a new manager or a reassigned clip is
        // picked up without rebuilding it.
        if (SoundManager* sound = SoundManager::GetInstance()) sound->Play(sound->*field);
    });
}

}  // namespace game
