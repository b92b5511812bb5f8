#pragma once
// Pictures of the four boosters ("booster:1" hammer, "booster:2" cross, "booster:3" bomb,
// "booster:4" colour), for the in-stage buttons and the booster popups.

#include <string>

#include "engine/Draw2D.h"
#include "engine/SpritePainters.h"

namespace app {

class BoosterPainter {
public:
    static void Register();
    static void Paint(engine::Draw2D& d, const std::string& id, const engine::PaintArgs& a);
};

}  // namespace app
