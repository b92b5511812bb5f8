#pragma once
// How the homing fish targets a kind of piece.

#include <cstdint>

namespace game {

enum class ETargetType : std::int32_t {
    DESTROY = 0,   // the cell of a piece of that kind
    MOVE = 1,      // the next cell of the piece's drop path
    SPREAD = 2,    // a cell without jam (only for a fish that carries jam)
    OBSTACLE = 3,  // kinds hit when no mission cell is found
};

}  // namespace game
