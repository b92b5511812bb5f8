/*
 * Keeps a toggle's value, its mark and its group in step. Value changes pass through Change, which
 * tells the group when a toggle turns on; the group then turns the others off through their own
 * setters.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::ui {

void Toggle::SetIsOn(bool on) { Change(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Change(on, false); }

void Toggle::Change(bool on, bool notify) {
    // An unchanged value stops here, with no event and no call to the group.
    if (on == isOn_) return;
    isOn_ = on;
    if (Graphic* g = graphic.get()) g->gameObject()->SetActive(on);
    // The others go off before this toggle's own event, so its listeners find the group already
    // settled.
    if (on)
        if (ToggleGroup* grp = group_.get()) grp->TurnedOn(this, notify);
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.get()) old->Remove(this);
    group_ = group;
    if (group) {
        group->Add(this);
        if (isOn_) group->TurnedOn(this, true);
    }
}

ToggleGroup* Toggle::group() const { return group_.get(); }

void Toggle::OnUiClick() {
    if (isOn_) {
        const ToggleGroup* grp = group_.get();
        // Clicking the one that is on would leave the group with none on.
        if (grp && !grp->allowSwitchOff) return;
        SetIsOn(false);
    } else {
        SetIsOn(true);
    }
}

void Toggle::OnDestroy() {
    if (ToggleGroup* grp = group_.get()) grp->Remove(this);
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (const auto& h : toggles_)
        if (Toggle* t = h.get(); t && t->isOn()) return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    // Walks a copy, since a listener may call SetGroup and change toggles_ during the loop.
    for (const auto& h : std::vector<Handle<Toggle>>(toggles_))
        if (Toggle* t = h.get()) notify ? t->SetIsOn(false) : t->SetIsOnWithoutNotify(false);
}

void ToggleGroup::Add(Toggle* t) {
    for (const auto& h : toggles_)
        if (h.get() == t) return;
    toggles_.emplace_back(t);
}

void ToggleGroup::Remove(Toggle* t) {
    // Also drops handles whose toggle is gone.
    std::erase_if(toggles_, [t](const Handle<Toggle>& h) { return !h || h.get() == t; });
}

void ToggleGroup::TurnedOn(Toggle* on, bool notify) {
    for (const auto& h : std::vector<Handle<Toggle>>(toggles_)) {
        Toggle* t = h.get();
        if (!t || t == on || !t->isOn()) continue;
        // Turning off does not call TurnedOn, so this does not recurse.
        notify ? t->SetIsOn(false) : t->SetIsOnWithoutNotify(false);
    }
}

}  // namespace engine::ui
