#pragma once
// What a stroke of the editor's brush paints.

#include <cstdint>

namespace game {

enum class EEditorMode : std::int32_t {
    NONE = 0,
    GRAVITY = 1,  // drop directions
    OBJECT = 2,   // objects on cells, and the edge and link objects
    TILE = 3,     // cell kinds
};

}  // namespace game
