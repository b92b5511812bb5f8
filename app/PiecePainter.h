#pragma once
// Paints the game's sprites from their names (see SpriteCatalogueDefaults): every colour has
// its own hue and its own shape so the colours can be told apart without colour vision;
// specials carry their pattern over the shape; obstacles are drawn by kind with their hit
// points shown.

#include <string>

#include "engine/Draw2D.h"
#include "engine/SpritePainters.h"

namespace app {

class PiecePainter {
public:
    static void RegisterAll();
    static void PaintBlock(engine::Draw2D& d, const std::string& id, const engine::PaintArgs& a);
    static void PaintMission(engine::Draw2D& d, const std::string& id, const engine::PaintArgs& a);
    static void PaintTile(engine::Draw2D& d, const std::string& id, const engine::PaintArgs& a);
    static void PaintObject(engine::Draw2D& d, const std::string& id, const engine::PaintArgs& a);
    static void PaintEffect(engine::Draw2D& d, const std::string& id, const engine::PaintArgs& a);
    static void PaintGravity(engine::Draw2D& d, const std::string& id, const engine::PaintArgs& a);
};

}  // namespace app
