#pragma once
// A booster row of a shop: one booster for gold. The check, the charge and the booster are one
// step on the player data: short of gold nothing changes and the fail toast shows; else the
// booster count rises by one, the gold falls by the price, the gold counters count down and
// the success toast shows.

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine::ui {
class Text;
}

namespace game {

class PopupManager;

class CoinItemSetting : public engine::Component {
public:
    // Gold per booster by item number 1..4 (hammer, cross, bomb, colour).
    static constexpr int kPrices[4] = {300, 400, 500, 700};

    int price = 0;
    int itemNumber = 0;  // 1 hammer, 2 cross, 3 bomb, 4 colour
    engine::Handle<engine::ui::Text> priceText;
    engine::Handle<PopupManager> popupManager;

    // The popup manager of the scene's object named "PopupManager"; the price shown.
    void Init();
    // True when bought.
    bool OnClickBuyButton();
};

}  // namespace game
