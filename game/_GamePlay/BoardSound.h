#pragma once
// The board's sound effects, asked for by clip name ("BlockSwap", "BlockDestroy", ...). The sound
// manager is reached through this one seam, so board code does not depend on how it plays;
// with no player installed nothing plays.

#include <functional>
#include <string_view>

namespace game {

class BoardSound {
public:
    using Player = std::function<void(std::string_view clip)>;
    static void Play(std::string_view clip);
    static void SetPlayer(Player player);
};

}  // namespace game
