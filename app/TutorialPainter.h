#pragma once
// Paints the practice tutorial's pictures ("tuto:..." sprites): the dark layer over the board,
// a lit cell, the pointing hand (its fingertip at the picture's centre) and the guide
// character of the text box.

#include <string>

#include "engine/Draw2D.h"
#include "engine/SpritePainters.h"

namespace app {

class TutorialPainter {
public:
    static void Register();
    static void Paint(engine::Draw2D& d, const std::string& id, const engine::PaintArgs& a);
};

}  // namespace app
