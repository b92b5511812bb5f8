#pragma once
// The daily gift: 200 gold, or 400 through its second button, once per opening; the back key
// takes the plain gift. It keeps no date: how often it may appear is for its opener to decide,
// through the claim it gives the popup (committed with the payment, see RewardTransaction).

#include <functional>

#include "_UI/Popup/PopupSetting.h"
#include "engine/Handle.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace game {

class PlayerData;
class PopupManager;

class DailyBonusPopup : public PopupSetting {
public:
    static constexpr const char* kTemplate = "Popup_DailyBonus";
    static constexpr int kGold = 200;
    static constexpr int kTwiceGold = 400;

    engine::Handle<engine::Animator> CoinAnimator;
    bool GetTouch = false;
    // The opener's check and mark of what is due, written with the gold (none: always due).
    std::function<bool(PlayerData&)> claim;

    static void Register();
    // The popup manager's opener.
    static engine::GameObject* OnClickDailyBonus(PopupManager* manager);

    void OnClickDailyBonus() { Take("Normal", kGold); }
    void OnCilckRewardDailyBonus() { GetCoinTwice(); }
    void GetCoinTwice() { Take("Twice", kTwiceGold); }

    void PressedBackKey() override { OnClickDailyBonus(); }
    void OnPopupSetting() override;
    void OffPopupSetting() override;
    void OnButtonClick() override { PlayButtonSound(); }

private:
    void Take(const char* trigger, int gold);
};

}  // namespace game
