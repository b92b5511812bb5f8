#pragma once
// Coarse grouping of EID kinds.

#include <cstdint>

namespace game {

enum class EBlockKind : std::int32_t {
    NONE = 0,
    NORMAL = 1,
    BOMB = 2,
    OBSTACLE = 3,
};

}  // namespace game
