#pragma once
// The desktop back-end: an SDL window that feeds mouse and keys into the input layer, steps
// the game at its own fixed frame rate and draws the world at the display's refresh rate.

#include <functional>
#include <limits>
#include <string>

#include "engine/RenderView.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {
class Draw2D;
}

namespace app {

class DesktopWindow {
public:
    struct Hooks {
        // The view for a window of the given pixel size.
        std::function<engine::RenderView(int width, int height)> view;
        // Drawn after the world (screen-space overlays); may be empty.
        std::function<void(engine::Draw2D&, int width, int height)> overlay;
        // World pictures of this sorting order and above are drawn over the overlay.
        int overOverlayOrder = std::numeric_limits<int>::max();
        // Asked after each game frame; true ends the loop.
        std::function<bool()> finished;
    };

    struct Size {
        int width = 0;
        int height = 0;
    };
    // The largest window of the given width-to-height aspect that fits a display's usable
    // area (the screen less its panels), leaving room for the window's title bar and frame.
    static Size FitToArea(int usableWidth, int usableHeight, float aspect);

    // Opens a window of the given aspect sized to the display; false when no display can be
    // opened (the message says why). The engine's screen takes the window's pixel size.
    bool Open(const std::string& title, float aspect, std::string* message);
    // Runs until the window is closed or hooks.finished() answers true.
    void Run(const Hooks& hooks);
    void Close();
    ~DesktopWindow();

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace app
