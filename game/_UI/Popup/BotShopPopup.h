#pragma once
// The shop with the booster rows (the lobby's main shop and the stage's shop): the coin list
// holds the booster rows and the coin offers, hidden until the coin tab is chosen; the
// counter line shows the stored gold; the coin button opens the coin shop inside this one.

#include <optional>
#include <vector>

#include "_UI/Popup/ShopPopup.h"

namespace engine::ui {
class Text;
}

namespace game {

class CoinItemSetting;

class BotShopPopup : public ShopPopup {
public:
    struct CoinItem {
        engine::Handle<engine::GameObject> row;
        bool isCoin = true;  // false exactly for the booster rows
    };

    std::vector<CoinItem> coinItems;
    engine::Handle<engine::GameObject> noAd;
    engine::Handle<engine::ui::Text> coinInfo;

    // Registers "Popup_Shop_Main" and "Popup_Shop_Play".
    static void Register();

    void OnClickShopCoinButton();

    void OnPopupSetting() override;
    void Update() override;

private:
    static void Build(engine::GameObject& g, const char* title);
    std::optional<int> goldShown_;
};

}  // namespace game
