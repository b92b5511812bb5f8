#pragma once
// What the player sees of a stage besides the board: the view onto the board, and the
// in-stage display (stage, moves, score bar and stars, missions) drawn over it, with a plain
// result panel while the result popups are still stand-ins.

#include <string>

#include "engine/Draw2D.h"
#include "engine/RenderView.h"

namespace app {

class StageHud {
public:
    // The stage camera's view, fitted so the board shows whole in a window of this size.
    static engine::RenderView View(int width, int height);
    static void Draw(engine::Draw2D& d, int width, int height);
    // In place of the display: the stage cannot be opened, and why.
    static void DrawRefusal(engine::Draw2D& d, int width, int height, const std::string& why);
};

}  // namespace app
