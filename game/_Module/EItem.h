#pragma once
// Kind of a special block as a power of 4, so the sum of two values names the pair.
// NONE stands for a normal block in a pair sum and for "no special" as a match result.

#include <cstdint>

namespace game {

enum class EItem : std::int32_t {
    HORIZONTAL_BOMB = 1,
    VERTICAL_BOMB = 4,
    RHOMBUS_BOMB = 16,
    X_BOMB = 64,
    COLOR_BOMB = 256,
    FISH = 1024,
    BOOSTER_ASTERISK = 4096,
    BOOSTER_GREATBOMB = 16384,
    NONE = 65536,
};

}  // namespace game
