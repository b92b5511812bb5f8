#pragma once
// Base of the popups: how one is closed.

#include "engine/Component.h"

namespace game {

class PopupSetting : public engine::Component {
public:
    // Closes the popup (its object goes away).
    virtual void OffPopupSetting();
};

}  // namespace game
