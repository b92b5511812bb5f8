#pragma once
// Tells the popup manager while an item-use animation plays (the events StartItemAnimation and
// EndItemAnimation of the shop and booster popups' animations).

#include <string>

#include "_UI/Popup/PopupManager.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace game {

class CashItemUseing : public engine::Component {
public:
    engine::Handle<PopupManager> Manager;

    void StartItemAnimation();
    void EndItemAnimation();
    void OnEvent(const std::string& event, const std::string& arg) override;
};

}  // namespace game
