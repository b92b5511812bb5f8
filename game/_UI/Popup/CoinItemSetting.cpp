/*
 * Sells one booster per press against the player's gold, then has the popup manager refresh the
 * gold display and show the result. Init links the manager and fills the price label; a purchase
 * also goes through without a manager, only without that display.
 */
#include "_UI/Popup/CoinItemSetting.h"

#include <string>

#include "_Module/FirebaseManager.h"
#include "_Small Function/PlayerData.h"
#include "_UI/Popup/PopupManager.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/Text.h"

namespace game {

void CoinItemSetting::Init() {
    if (engine::GameObject* g = engine::Runtime::Get().Find(PopupManager::kObjectName))
        popupManager = g->GetComponent<PopupManager>();
    if (auto* t = priceText.get()) t->SetText(std::to_string(price));
}

bool CoinItemSetting::OnClickBuyButton() {
    if (itemNumber < 1 || itemNumber > 4) return false;
    PlayerData* player = PlayerData::GetInstance();
    PopupManager* m = popupManager.get();
    if (!m) m = PopupManager::GetInstance();
    if (!player) return false;
    // A negative price is refused too, since subtracting it would add gold.
    if (player->Gold() < price || price < 0) {
        if (m) m->ShowGetItemPopup(false);
        return false;
    }
    FirebaseManager::FirebaseLogEvent("Item" + std::to_string(itemNumber) + "_shop_buy");
    switch (itemNumber) {
        case 1: player->SetItemHammer(player->ItemHammer() + 1); break;
        case 2: player->SetItemCross(player->ItemCross() + 1); break;
        case 3: player->SetItemBomb(player->ItemBomb() + 1); break;
        // Only 4 can arrive here, because the range check above turned away everything outside 1
        // to 4.
        default: player->SetItemColor(player->ItemColor() + 1); break;
    }
    player->SetGold(player->Gold() - price);
    if (m) {
        m->GoldRefresh();
        m->ShowGetItemPopup(true);
    }
    return true;
}

}  // namespace game
