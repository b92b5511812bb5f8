#pragma once
// The four boosters the player can use on the board; NONE when none is chosen (and gold in
// reward tables).

#include <cstdint>

namespace game {

enum class EUseItem : std::int32_t {
    NONE = 0,
    HAMMER = 1,
    CROSS = 2,
    BOMB = 3,
    COLOR = 4,
};

}  // namespace game
