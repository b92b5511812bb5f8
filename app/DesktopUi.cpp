#include "app/DesktopUi.h"

#include "engine/Screen.h"
#include "engine/ui/UiEvents.h"
#include "engine/ui/UiRenderer.h"

namespace app {

bool DesktopUi::HandleEvent(const SDL_Event& e) {
    using engine::ui::UiEvents;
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

void DesktopUi::Draw(engine::Draw2D& d, int width, int height) {
    if (engine::Screen::width() != width || engine::Screen::height() != height) engine::Screen::SetSize(width, height);
    engine::ui::UiRenderer::DrawAll(d, height);
}

}  // namespace app
