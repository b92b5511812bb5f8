#pragma once
// The editor's extra sprite groups, kept beside the per-kind sprites.

#include <cstdint>

namespace game {

enum class ExceptionList : std::int32_t {
    NONE = -1,
    IDTILE = 0,     // cell-kind sprites
    IDGRAVITY = 1,  // gravity-arrow sprites
};

}  // namespace game
