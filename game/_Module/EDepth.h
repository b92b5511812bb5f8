#pragma once
// Layer of a piece inside a cell; also its base drawing order (higher is drawn above).
// There is no 500: TOP lies directly above NORMAL.

#include <cstdint>

namespace game {

enum class EDepth : std::int32_t {
    TABLET = 100,
    FLOOR = 200,
    OVER_RAIL = 300,
    NORMAL = 400,
    TOP = 600,
    RELIC = 700,
    BARRICADE = 800,
    SPECIAL = 900,
};

}  // namespace game
