#pragma once
// Opens when an empty booster is pressed in a stage: a pack of four of that booster for gold,
// or the way to the in-stage shop or the coin shop, and gold for a watched advertisement. One
// gold short opens the in-stage shop and charges nothing.

#include <array>
#include <vector>

#include "_UI/Popup/PopupSetting.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace engine::ui {
class Text;
}

namespace game {

class RewardAdsButton;
class UserGold;

class BuyItemPopup : public PopupSetting {
public:
    static constexpr int kPackSize = 4;
    // Gold per pack of four, by slot (hammer, cross, bomb, colour).
    static constexpr std::array<int, 4> kDefaultPrices{1000, 1300, 1700, 2400};

    std::vector<engine::Handle<engine::GameObject>> _itemList;    // one picture per slot
    std::vector<engine::Handle<engine::GameObject>> _itemShadow;  // one shadow per slot
    std::array<int, 4> _itemPrice = kDefaultPrices;
    engine::Handle<engine::ui::Text> _itemName;
    engine::Handle<engine::ui::Text> _itemInfomation;
    engine::Handle<engine::ui::Text> _itemPayGold;
    engine::Handle<UserGold> Gold;
    engine::Handle<RewardAdsButton> rewardAdsButton;  // gold for an advertisement (SHOP)
    int _itemValues = 0;

    static void Register();

    void ItemSetting(int slot);
    void PressedBackKey() override { OffPopupSetting(); }
    void OnPopupSetting() override;
    void OffPopupSetting() override;
    void OnButtonClick() override { PlayButtonSound(); }
    void BuyItem();
    void OnClickShopButton();
    void OnClickCoinShopButton();
};

}  // namespace game
