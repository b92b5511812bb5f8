#pragma once
// The continue offer when a stage runs out of moves with missions left: more moves for gold,
// at a price that rises with each continue already bought (500, 700, 1000), or, during the
// first two continues, for an advertisement. Too little gold opens the in-stage shop and the
// offer stays. Declining (the close button or the back key) opens the fail result. The moves
// arrive once, when the closing animation ends, and the gold is taken once, when the player
// pays: the first press closes the popup, so its buttons are inert after it.

#include <array>
#include <vector>

#include "_UI/Popup/PopupSetting.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

class BuyToRemainMovePopup : public PopupSetting {
public:
    static constexpr int kRewardCoinValue = 100;  // gold for the gold advertisement
    // The gold a continue costs after `count` continues.
    static int Price(int count);

    std::array<engine::Handle<engine::GameObject>, 3> _itemList;
    std::vector<engine::Handle<engine::ui::Text>> _payGold;
    engine::Handle<UserGold> Gold;
    engine::Handle<engine::GameObject> goldObject;   // the gold counter, shown from the third continue
    engine::Handle<engine::GameObject> rewardAdsButton;
    engine::Handle<engine::GameObject> continueButton;
    std::vector<engine::Handle<engine::GameObject>> rewardContinueButtons;
    int RewardCoinValue = kRewardCoinValue;
    int ContinueCount = 0;
    bool _isBuyMove = false;
    bool isrewardContinue = false;

    static void Register();

    BuyToRemainMovePopup() { ++live_; }
    ~BuyToRemainMovePopup() override { --live_; }
    BuyToRemainMovePopup(const BuyToRemainMovePopup&) = delete;
    BuyToRemainMovePopup& operator=(const BuyToRemainMovePopup&) = delete;
    // How many offers exist now, open or not, in any scene. None means none is open: the
    // headless run asks after every frame.
    static int LiveCount() { return live_; }

    void WhatCountToContinue(int Count);

    void PressedBackKey() override { OffPopupSetting(); }
    void OnPopupSetting() override;
    void OffPopupSetting() override;
    void OnButtonClick() override { PlayButtonSound(); }

    void OnClickContinueStage();
    void ShowAdMoveReward();
    void ShowAdGetGold();
    void OnClickShopButton();
    // The advertisement continue, also from outside (the popup manager's reward continue).
    void RewardContinue();

protected:
    // The end of the closing animation: the paid or watched continue reaches the stage.
    void OnCloseAnimationEnd() override;

private:
    static inline int live_ = 0;
    bool continued_ = false;
};

}  // namespace game
