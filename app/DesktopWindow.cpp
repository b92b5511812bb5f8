/*
 * Owns the SDL window and renderer and drives the game from them. Open sizes and creates both, Run
 * loops until something asks to stop, and Close releases them. One pass of the loop takes the
 * window's current size and view, feeds the pending events into the engine's input, runs as many
 * fixed game steps as the elapsed time allows, then draws one picture. Steps and pictures are
 * therefore independent: a pass may run no step at all or several. Run needs a successful Open
 * first.
 */
#include "app/DesktopWindow.h"

#include "app/DesktopUi.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/Application.h"
#include "engine/Draw2D.h"
#include "engine/Input.h"
#include "engine/RenderSystem.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"

namespace app {

namespace {
// What a title bar and frame take at most, beyond the usable area.
constexpr int kDecorationHeight = 48;
constexpr int kDecorationWidth = 16;
constexpr int kMinHeight = 320;
// When the display cannot say its usable area.
constexpr int kFallbackWidth = 1280;
constexpr int kFallbackHeight = 1024;

// Tells the engine the output size in pixels, and only when it changed. A failed query or an empty
// size leaves the previous screen size in place.
void TakeScreenSize(SDL_Renderer* renderer) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) == 0 && w > 0 && h > 0 &&
        (w != engine::Screen::width() || h != engine::Screen::height()))
        engine::Screen::SetSize(w, h);
}
}  // namespace

// Starts from the full height and falls back to the full width when the result is too wide. An
// area of 1280 by 1024 leaves 1264 by 976: aspect 0.5 gives 488 by 976, while aspect 2 would need
// a width of 1952 and so becomes 1264 by 632.
DesktopWindow::Size DesktopWindow::FitToArea(int usableWidth, int usableHeight, float aspect) {
    // Written as a negation so that NaN is caught along with zero and negative aspects.
    if (!(aspect > 0)) aspect = 1;
    const float availH = static_cast<float>(std::max(kMinHeight, usableHeight - kDecorationHeight));
    const float availW = static_cast<float>(std::max(1, usableWidth - kDecorationWidth));
    float h = availH;
    float w = h * aspect;
    if (w > availW) {
        w = availW;
        h = w / aspect;
    }
    return {std::max(1, static_cast<int>(std::floor(w))), std::max(1, static_cast<int>(std::floor(h)))};
}

bool DesktopWindow::Open(const std::string& title, float aspect, std::string* message) {
    // A window needs a display server; SDL would otherwise fall back to a console or
    // offscreen driver that nobody sees (unless one is asked for explicitly).
    const bool displayServer = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    if (!displayServer && !std::getenv("SDL_VIDEODRIVER")) {
        if (message) *message = "no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return false;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        if (message) *message = std::string("no display available (") + SDL_GetError() + ")";
        return false;
    }
    SDL_Rect usable{0, 0, kFallbackWidth, kFallbackHeight};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0)
        usable = {0, 0, kFallbackWidth, kFallbackHeight};
    const Size size = FitToArea(usable.w, usable.h, aspect);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                               size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        if (message) *message = std::string("cannot open a window (") + SDL_GetError() + ")";
        // Only SDL itself has been started at this point; once the window exists, the failure path
        // below goes through Close instead.
        SDL_Quit();
        return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        if (message) *message = std::string("cannot draw in the window (") + SDL_GetError() + ")";
        Close();
        return false;
    }
    TakeScreenSize(renderer_);
    return true;
}

void DesktopWindow::Run(const Hooks& hooks) {
    engine::Runtime& rt = engine::Runtime::Get();
    engine::Draw2D draw(renderer_);
    const double frame = rt.frameDelta();
    const Uint64 freq = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    double accumulator = 0;
    bool running = true;
    while (running) {
        TakeScreenSize(renderer_);
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        // SDL reports the mouse in window units, but the game works in output pixels. On a
        // high-density display a window 400 wide may have an output 800 wide, so sx is 2 and a
        // click at 100 becomes 200.
        const float sx = ww > 0 ? static_cast<float>(w) / ww : 1, sy = wh > 0 ? static_cast<float>(h) / wh : 1;
        engine::RenderView view = hooks.view ? hooks.view(w, h) : engine::RenderView{{0, 0}, 5, w, h};
        // The view is captured by value and installed before the events are read, so clicks of
        // this pass are mapped with the same view the picture is drawn with.
        engine::Input::SetScreenToWorld([view](engine::Vec2 s) { return view.ScreenToWorld(s); });

        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            // A focused text field takes its keys first; otherwise Escape would end the editing
            // and also act as the back key.
            if (DesktopUi::HandleEvent(e)) continue;
            switch (e.type) {
                case SDL_QUIT:
                    running = false;
                    break;
                case SDL_WINDOWEVENT:
                    // Minimised or left for another window: the game is in the background.
                    if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                        engine::Application::SetPaused(true);
                    else if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                        engine::Application::SetPaused(false);
                    break;
                case SDL_MOUSEBUTTONDOWN:
                    if (e.button.button == SDL_BUTTON_LEFT)
                        engine::Input::InjectPointerDown({e.button.x * sx, h - e.button.y * sy});
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (e.button.button == SDL_BUTTON_LEFT)
                        engine::Input::InjectPointerUp({e.button.x * sx, h - e.button.y * sy});
                    break;
                case SDL_MOUSEMOTION:
                    engine::Input::InjectPointerMove({e.motion.x * sx, h - e.motion.y * sy});
                    break;
                case SDL_MOUSEWHEEL: {
                    int mx = 0, my = 0;
                    SDL_GetMouseState(&mx, &my);
                    DesktopUi::Wheel({mx * sx, h - my * sy}, static_cast<float>(e.wheel.y));
                    break;
                }
                case SDL_KEYDOWN:
                case SDL_KEYUP:
                    if ((e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) && !e.key.repeat)
                        engine::Input::InjectBackKeyHeld(e.type == SDL_KEYDOWN);
                    else if (e.type == SDL_KEYDOWN && !e.key.repeat && e.key.keysym.sym >= SDLK_a && e.key.keysym.sym <= SDLK_z)
                        engine::Input::InjectKeyDown(static_cast<char>(e.key.keysym.sym));
                    break;
                default:
                    break;
            }
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        accumulator += static_cast<double>(now - last) / static_cast<double>(freq);
        last = now;
        // With steps of 1/60 second this allows at most 15 in one pass; longer stalls are dropped
        // from game time.
        if (accumulator > 0.25) accumulator = 0.25;  // after a stall, do not race to catch up
        while (running && accumulator >= frame) {
            accumulator -= frame;
            rt.Step();
            if (hooks.finished && hooks.finished()) running = false;
            if (engine::Application::QuitRequested()) running = false;
        }
        draw.Clear({0.08f, 0.1f, 0.16f, 1});
        // The world is drawn in two passes around the overlay: the first stops at overOverlayOrder
        // and the second starts there. With the hook's default order, the largest int, nearly the
        // whole world falls under the overlay.
        engine::RenderSystem::DrawWorld(draw, view, std::numeric_limits<int>::min(), hooks.overOverlayOrder);
        if (hooks.overlay) hooks.overlay(draw, w, h);
        engine::RenderSystem::DrawWorld(draw, view, hooks.overOverlayOrder);
        DesktopUi::Draw(draw, w, h);
        SDL_RenderPresent(renderer_);
        SDL_Delay(1);
    }
}

// The renderer goes before the window it draws in. The pointers are cleared so that the destructor
// does not shut SDL down a second time; SDL_Quit ends SDL for the whole process.
void DesktopWindow::Close() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    renderer_ = nullptr;
    window_ = nullptr;
    SDL_Quit();
}

DesktopWindow::~DesktopWindow() {
    if (window_ || renderer_) Close();
}

}  // namespace app
