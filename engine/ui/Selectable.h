#pragma once
// Base of the controls the pointer works: its look follows its state (normal, highlighted
// under the pointer, pressed, disabled) as a tint of its target graphic. A control answers
// only while it is interactable, its object active, and every canvas group above it
// interactable. The event system (UiEvents) calls the hooks.

#include "engine/Handle.h"
#include "engine/Vector.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

class Selectable : public Component {
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    bool interactable = true;
    Handle<Graphic> targetGraphic;  // empty: the first graphic on the same object
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.92f, 0.92f, 0.92f, 1};
    Color pressedColor{0.74f, 0.74f, 0.74f, 1};
    Color disabledColor{0.6f, 0.6f, 0.6f, 0.55f};

    // Interactable here and in every canvas group above.
    bool IsInteractable() const;
    State state() const;
    Color StateTint() const;
    Graphic* Target() const;

    // --- from the event system
    virtual void OnUiEnter() { hovered_ = true; }
    virtual void OnUiExit() { hovered_ = false; }
    virtual void OnUiDown() { pressed_ = true; }
    // `inside`: released over this control (a click when it was pressed here).
    virtual void OnUiUp(bool inside);
    virtual void OnUiClick() {}
    // The press went to a scroll view's drag instead.
    void CancelPress() { pressed_ = false; }

    void OnDisable() override { hovered_ = pressed_ = false; }

private:
    bool hovered_ = false;
    bool pressed_ = false;
};

}  // namespace engine::ui
