/*
 * Works out a control's look and clicks from hovered_ and pressed_, which the pointer hooks set,
 * and from interactability, which is read afresh on each call.
 */
#include "engine/ui/Selectable.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::ui {

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::InteractableOf(gameObject());
}

Selectable::State Selectable::state() const {
    if (!IsInteractable()) return State::Disabled;
    // A press dragged off the control looks Normal, and Pressed again once the pointer returns.
    if (pressed_ && hovered_) return State::Pressed;
    if (hovered_) return State::Highlighted;
    return State::Normal;
}

Color Selectable::StateTint() const {
    switch (state()) {
        case State::Normal: return normalColor;
        case State::Highlighted: return highlightedColor;
        case State::Pressed: return pressedColor;
        case State::Disabled: return disabledColor;
    }
    return normalColor;
}

Graphic* Selectable::Target() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return gameObject()->GetComponent<Graphic>();
}

void Selectable::OnUiUp(bool inside) {
    // Decided before pressed_ is cleared; the flag is down by the time OnUiClick runs, so a
    // handler sees the control released.
    const bool click = pressed_ && inside && IsInteractable();
    pressed_ = false;
    if (click) OnUiClick();
}

}  // namespace engine::ui
