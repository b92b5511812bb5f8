/*
 * Connects the desktop window's events and frames to the engine's user interface. The window
 * offers each event to HandleEvent first, sends wheel turns to Wheel, and calls Draw last in a
 * frame so that the canvases lie over the scene. Draw also registers the painter of the loading
 * pictures on its first call.
 */
#include "app/DesktopUi.h"

#include <cmath>
#include <string>

#include "engine/Draw2D.h"
#include "engine/Screen.h"
#include "engine/GameObject.h"
#include "engine/SpritePainters.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiEvents.h"
#include "engine/ui/UiRenderer.h"

namespace app {

bool DesktopUi::HandleEvent(const SDL_Event& e) {
    using engine::ui::UiEvents;
    // With no text field taking keys nothing is consumed here, so Escape and the letters reach the
    // game's own input.
    if (!UiEvents::HasKeyboard()) return false;
    if (e.type == SDL_TEXTINPUT) {
        UiEvents::InjectText(e.text.text);
        return true;
    }
    if (e.type != SDL_KEYDOWN) return false;
    switch (e.key.keysym.sym) {
        case SDLK_BACKSPACE: UiEvents::InjectBackspace(); return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: UiEvents::InjectReturn(); return true;
        case SDLK_ESCAPE: UiEvents::Focus(nullptr); return true;  // ends the editing only
        default: return false;
    }
}

namespace {
// The loading screen's ten pictures ("loading:0" .. "loading:9"): a sky of its own colour with
// rows of round candies, drawn to the picture's rectangle.
void PaintLoadingPicture(engine::Draw2D& d, const std::string& id, const engine::PaintArgs& a) {
    // The leading "0" keeps stoi from throwing on an empty suffix: "loading:" gives 0 and
    // "loading:7" gives "07", so 7. The remainder keeps larger numbers inside the ten skies.
    const int n = std::stoi("0" + id.substr(id.find(':') + 1)) % 10;
    static const engine::Color skies[10] = {{0.98f, 0.62f, 0.45f, 1}, {0.45f, 0.7f, 0.95f, 1}, {0.6f, 0.85f, 0.5f, 1},
                                            {0.85f, 0.55f, 0.85f, 1}, {0.98f, 0.85f, 0.4f, 1}, {0.4f, 0.8f, 0.8f, 1},
                                            {0.95f, 0.5f, 0.6f, 1},  {0.55f, 0.6f, 0.95f, 1}, {0.8f, 0.7f, 0.5f, 1},
                                            {0.5f, 0.9f, 0.7f, 1}};
    auto tint = [&](engine::Color c) { return engine::Color{c.r * a.tint.r, c.g * a.tint.g, c.b * a.tint.b, c.a * a.tint.a}; };
    d.FillRect(a.center, a.size, tint(skies[n]));
    const float r = a.size.x / 14;
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 6; ++col) {
            // Odd rows shift by half a column, which staggers the candies; their last one is
            // centred on the picture's right edge.
            const float x = a.center.x - a.size.x / 2 + (static_cast<float>(col) + 0.5f + (row % 2) * 0.5f) * a.size.x / 6;
            const float y = a.center.y - a.size.y * 0.35f + static_cast<float>(row) * a.size.y * 0.14f;
            const int k = (row * 7 + col * 3 + n) % 10;
            d.FillCircle({x, y + std::sin(static_cast<float>(col + n)) * r * 0.6f}, r, tint(skies[(k + 5) % 10]));
        }
}
}  // namespace

void DesktopUi::Draw(engine::Draw2D& d, int width, int height) {
    static const bool painters = [] {
        engine::SpritePainters::Register("loading", &PaintLoadingPicture);
        return true;
    }();
    (void)painters;
    if (engine::Screen::width() != width || engine::Screen::height() != height) engine::Screen::SetSize(width, height);
    engine::ui::UiRenderer::DrawAll(d, height);
}

}  // namespace app

namespace app {

void DesktopUi::Wheel(engine::Vec2 screen, float notches) {
    // Starts at the topmost hit and climbs through its parents, so the nearest enclosing scroll
    // view moves, even when the pointer is over a button inside it.
    for (engine::GameObject* g = engine::ui::UiEvents::HitTest(screen); g; g = g->parent())
        if (auto* scroll = g->GetComponent<engine::ui::ScrollRect>()) {
            scroll->MoveContent({0, -notches * kWheelStep});
            return;
        }
}

}  // namespace app
