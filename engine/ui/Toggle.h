#pragma once
// An on/off control. `onValueChanged` fires whenever the value changes, by a click or by code
// (SetIsOnWithoutNotify changes it quietly). In a group, turning one on turns the others off;
// a group that does not allow switching off keeps a clicked-on toggle on.

#include "engine/Handle.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class ToggleGroup;

class Toggle : public Selectable {
public:
    UiEvent<bool> onValueChanged;
    Handle<Graphic> graphic;  // shown only while on (the check mark); may be empty

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    void SetGroup(ToggleGroup* group);
    ToggleGroup* group() const;

    void OnUiClick() override;
    void OnDestroy() override;

private:
    void Change(bool on, bool notify);
    bool isOn_ = false;
    Handle<ToggleGroup> group_;
};

}  // namespace engine::ui
