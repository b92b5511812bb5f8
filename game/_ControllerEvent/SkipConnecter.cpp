#include "_ControllerEvent/SkipConnecter.h"

#include "_UI/Popup/BIAnimController.h"

namespace game {

SkipConnecter::SkipConnecter() {
    // A touch area, not a button: no press tint.
    highlightedColor = pressedColor = normalColor;
}

void SkipConnecter::OnUiDown() {
    Selectable::OnUiDown();
    OnPointerDown();
}

void SkipConnecter::OnPointerDown() {
    if (BIAnimController* banner = clearPopup.get()) banner->TouchSkipScreen();
}

}  // namespace game
