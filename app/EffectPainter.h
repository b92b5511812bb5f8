#pragma once
// Paints the stage's effect pictures ("effect:..." sprites): rockets, bomb rings, bursts,
// sparks, the hint arrow and the booster cursors, in the colour of the piece they come from.

#include <string>

#include "engine/Draw2D.h"
#include "engine/SpritePainters.h"

namespace app {

class EffectPainter {
public:
    static void Register();
    static void Paint(engine::Draw2D& d, const std::string& id, const engine::PaintArgs& a);
};

}  // namespace app
