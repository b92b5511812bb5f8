#pragma once
// The screen the game draws on: its size in pixels and the safe area (the part not covered
// by notches and rounded corners, origin bottom-left). Headless default: 1080 x 1920 with
// the whole screen safe; the desktop back-end and tests set their own.

#include "engine/Rect.h"

namespace engine {

class Screen {
public:
    static int width();
    static int height();
    static Rect safeArea();

    // Also makes the whole screen safe. Sizes below 1 pixel are refused (logged).
    static void SetSize(int width, int height);
    static void SetSafeArea(Rect area);
    static void Reset();

private:
    struct State {
        int width = 1080;
        int height = 1920;
        Rect safe{0, 0, 1080, 1920};
    };
    static State& S();
};

}  // namespace engine
