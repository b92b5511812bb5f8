#pragma once
// The board's sound effects, asked for by clip name ("BlockSwap", "BlockDestroy", ...). The sound
// manager is reached through this one seam, so board code does not depend on how it plays;
// with no player installed nothing plays. The desktop program installs the sound manager's
// player (UseSoundManager); tests install their own recording one.

#include <functional>
#include <string_view>

namespace game {

class BoardSound {
public:
    using Player = std::function<void(std::string_view clip)>;
    static void Play(std::string_view clip);
    static void SetPlayer(Player player);
    // Plays each name as the sound manager's clip of that name (SoundManager::NamedClips),
    // looked up when it plays: nothing without a manager or for a name it has no clip for.
    static void UseSoundManager();
};

}  // namespace game
