#pragma once
// Pictures of the board itself and of what lies on it besides the pieces: cell kinds and
// border lines, gravity arrows, the hint outline, relic arrows, walls and tunnel mouths, the
// parts of big objects, gears, tablets, creators and ropes, and the small effect sprites.

#include <string>

#include "engine/Draw2D.h"
#include "engine/SpritePainters.h"

namespace app {

class BoardPainter {
public:
    // Registers every prefix this painter draws.
    static void Register();

    static void PaintTile(engine::Draw2D& d, const std::string& id, const engine::PaintArgs& a);
    static void PaintGravity(engine::Draw2D& d, const std::string& id, const engine::PaintArgs& a);
    static void PaintEffect(engine::Draw2D& d, const std::string& id, const engine::PaintArgs& a);
    static void PaintObject(engine::Draw2D& d, const std::string& id, const engine::PaintArgs& a);
};

}  // namespace app
