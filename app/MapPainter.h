#pragma once
// Paints the world map's pictures from their names: "map:star" (one star), "map:stars:N"
// (N of three stars lit), "map:box" (the reward box), "map:tint" (the current stage's glow),
// "map:deco:K" (decorations 0 to 3), "map:wall" (a wallpaper tile) and "map:bg:N" / "map:bg:none"
// (the background picture of each 150 stages).

#include <string>

#include "engine/Draw2D.h"
#include "engine/SpritePainters.h"

namespace app {

class MapPainter {
public:
    static void Register();
    static void Paint(engine::Draw2D& d, const std::string& id, const engine::PaintArgs& a);
};

}  // namespace app
