#pragma once
// What ends a step of a practice tutorial.

#include <cstdint>

namespace game {

enum class ETutorialCondition : std::int32_t {
    NONE = 0,
    SWAP = 1,   // the player makes the given swap
    TOUCH = 2,  // the player touches the screen
};

}  // namespace game
