#pragma once
// Makes its toggles exclusive: at most one is on (exactly one while switching off is not
// allowed and any is on).

#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine::ui {

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    const std::vector<Handle<Toggle>>& toggles() const { return toggles_; }
    Toggle* ActiveToggle() const;  // the first one on, or null
    void SetAllTogglesOff(bool notify = true);

private:
    friend class Toggle;
    void Add(Toggle* t);
    void Remove(Toggle* t);
    void TurnedOn(Toggle* t, bool notify);
    std::vector<Handle<Toggle>> toggles_;
};

}  // namespace engine::ui
