#pragma once
// The desktop window's share of the user interface: the keys a text field takes, and the
// drawing of every canvas over the scene. The mouse reaches the user interface through the
// input layer, before the board.

#include <SDL2/SDL_events.h>

#include "engine/Vector.h"

namespace engine {
class Draw2D;
}

namespace app {

class DesktopUi {
public:
    // True when the event went to the user interface (typing into a field).
    static bool HandleEvent(const SDL_Event& e);
    // Keeps the screen size in step with the window and draws the canvases.
    static void Draw(engine::Draw2D& d, int width, int height);
    // The mouse wheel over a scroll view moves it (`notches` up positive: toward the content's
    // top). `screen` is in pixels, y up.
    static void Wheel(engine::Vec2 screen, float notches);
    static constexpr float kWheelStep = 160;  // reference units per notch
};

}  // namespace app
