/*
 * Keeps the screen's size and safe area in one shared state, built on first use. SetSize
 * overwrites the safe area, so a custom one has to be set after the size.
 */
#include "engine/Screen.h"

#include "engine/Log.h"

namespace engine {

Screen::State& Screen::S() {
    static State s;
    return s;
}

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }
Rect Screen::safeArea() { return S().safe; }

void Screen::SetSize(int width, int height) {
    if (width < 1 || height < 1) {
        Log::Warn("Screen: refused size {}x{}", width, height);
        return;
    }
    S().width = width;
    S().height = height;
    S().safe = Rect{0, 0, static_cast<float>(width), static_cast<float>(height)};
}

void Screen::SetSafeArea(Rect area) { S().safe = area; }

void Screen::Reset() { S() = State{}; }

}  // namespace engine
