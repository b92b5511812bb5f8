#pragma once
// The shops: two lists switched by two tabs (packages first, then coins), a gold counter, an
// ad-removal button that turns grey once the player is ads-free and a "view more" switch. A
// shop opening offers the limited package at most once per calendar day. BotShopPopup, the
// twin, also lists the booster rows (CoinItemSetting) and opens the coin shop inside itself.
//
// Sections: template; opening; tabs and view more; limited-offer check; closing.

#include <vector>

#include "_UI/Popup/PopupSetting.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace engine::ui {
class Button;
class Image;
class ScrollRect;
}  // namespace engine::ui

namespace game {

class UserGold;
class RewardAdsButton;

enum class EShopKind : int { PACKAGE = 0, COIN = 1 };

class ShopPopup : public PopupSetting {
public:
    static constexpr engine::Color kTabSelected{0.98f, 0.78f, 0.25f, 1};
    static constexpr engine::Color kTabNotSelected{0.75f, 0.72f, 0.68f, 1};

    engine::Handle<UserGold> Gold;
    engine::Handle<RewardAdsButton> rewardAdsButton;  // gold for a watched advertisement
    engine::Handle<engine::GameObject> adsFreeGrayButton;
    engine::Handle<engine::GameObject> adsFreeNormalButton;
    engine::Handle<engine::GameObject> viewMoreButtonFrame;
    engine::Handle<engine::ui::ScrollRect> shopScrollRect;
    std::vector<engine::Handle<engine::GameObject>> packages;
    std::vector<engine::Handle<engine::GameObject>> coinRows;
    std::vector<engine::Handle<engine::GameObject>> viewMoreObject;
    engine::Handle<engine::ui::Button> packageListButton;
    engine::Handle<engine::ui::Button> coinListButton;
    engine::Color listButtonSprites[2] = {kTabSelected, kTabNotSelected};
    int PackageListCount = 0;

    // The coin shop's template (this class), and the parts every shop shares.
    static void Register();

    void ChangeShopList(EShopKind kind);
    void ChangeShopList(int kind);
    void ViewMore(bool isbool);
    // The limited offer is due: not owned and not yet offered by a shop today.
    static bool CheckLimitedShopCondition();
    // The ad-removal purchase: no store is connected.
    void AdsFree();

    void PressedBackKey() override { OffPopupSetting(); }
    void OnPopupSetting() override;
    void OffPopupSetting() override;
    void OnButtonClick() override { PlayButtonSound(); }
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

protected:
    // Builds the shared parts of a shop into `g` and wires them to `p`; returns the panel.
    static engine::GameObject* BuildCommon(engine::GameObject& g, ShopPopup* p, const char* title);
    // The limited offer when due, then the day marked.
    static void OfferLimitedShop();
    // The coin list's limited-package button (ShopButtonSetting slot 7) at height `y`.
    static void AddLimitedPackageRow(engine::GameObject* list, ShopPopup* p, float y);
    void PlayShopSound();
    void WireTabs();
    void ShowAdsFree();

private:
    bool viewMoreShown_ = false;
};

}  // namespace game
