#pragma once
// Passes a touch to the clear banner: when the pointer goes down on this object (a user-
// interface graphic, or a 2D collider of the scene), the banner's TouchSkipScreen runs.

#include "engine/Handle.h"
#include "engine/ui/Selectable.h"

namespace game {

class BIAnimController;

class SkipConnecter : public engine::ui::Selectable {
public:
    engine::Handle<BIAnimController> clearPopup;

    SkipConnecter();
    void OnUiDown() override;
    void OnPointerDown() override;
};

}  // namespace game
