#pragma once
// Paints the pieces from their names (see SpriteCatalogueDefaults): every colour has its own
// hue and its own shape so the colours can be told apart without colour vision; specials carry
// their pattern over the shape; obstacles go to ObstaclePainter, the board and its objects to
// BoardPainter.

#include <string>

#include "engine/Draw2D.h"
#include "engine/SpritePainters.h"

namespace app {

class PiecePainter {
public:
    // Registers the pieces', missions' and board's painters.
    static void RegisterAll();
    static void PaintBlock(engine::Draw2D& d, const std::string& id, const engine::PaintArgs& a);
    static void PaintMission(engine::Draw2D& d, const std::string& id, const engine::PaintArgs& a);
};

}  // namespace app
