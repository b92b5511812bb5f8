#pragma once
// Paints the pictures of the native-ads stand-in from their names: "testad:icon:N" (a square
// badge with "TEST AD" on it) and "testad:image:N" (a wide card with striped corners and "TEST
// ADVERTISEMENT" across it). N, the advertisement's number in the run, picks the colour, so a
// newly loaded advertisement is told from the one before.

#include <string>

#include "engine/Draw2D.h"
#include "engine/SpritePainters.h"

namespace app {

class TestAdPainter {
public:
    static void Register();
    static void Paint(engine::Draw2D& d, const std::string& id, const engine::PaintArgs& a);
};

}  // namespace app
