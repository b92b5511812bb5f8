#pragma once
// Colour of a block. NONE is the colour of colourless pieces; on a stored NORMAL..X or
// CHAMELEON piece it asks for a random stage colour.

#include <cstdint>

namespace game {

enum class EColor : std::int32_t {
    RED = 0,
    YELLOW = 1,
    GREEN = 2,
    BLUE = 3,
    PURPLE = 4,
    ORANGE = 5,
    NONE = 6,
};

}  // namespace game
