#pragma once
// Kind of a cell.

#include <cstdint>

namespace game {

enum class ETileKind : std::int32_t {
    NORMAL = 0,
    VOID = 1,
    START = 2,
    END = 3,
    LADDER = 4,
};

}  // namespace game
