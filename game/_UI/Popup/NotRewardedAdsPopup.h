#pragma once
// Shown while a rewarded advertisement is awaited and when none came: the board's swaps are
// locked while it is open and always unlocked when it closes; the back key is refused until
// the failure has been reported (LoadFail), which also shows the close button. Giving up
// (CancelShowReward) stops the requester's wait (the advertisement button or the roulette),
// then closes; a requesting button is also told when the popup closes.
//
// Every place that asks for a rewarded advertisement reports one that cannot be shown (none
// ready, or its display failed) through ReportFailure: the popup opens over everything in its
// failure state, with its close button.

#include "_UI/Popup/PopupSetting.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace engine::ui {
class Text;
}

namespace game {

class RewardAdsButton;
class RoulettePopup;

class NotRewardedAdsPopup : public PopupSetting {
public:
    static constexpr const char* kTemplate = "Popup_NotRewardedAds";

    bool isLoaded = false;
    engine::Handle<engine::ui::Text> localize_0;
    engine::Handle<engine::ui::Text> localize_1;
    engine::Handle<engine::GameObject> CloseButton;
    engine::Handle<RewardAdsButton> requestAdsButton;
    engine::Handle<RoulettePopup> requestRouletteButton;

    static void Register();

    // The requester; a null one is ignored.
    void SetRequestAdsButton(RewardAdsButton* button);
    void SetRequestAdsButton(RoulettePopup* roulette);
    void LoadFail();
    // Opens the popup for `requester` (may be null) through the scene's popup manager and tells
    // it the failure at once; null without a popup manager.
    static NotRewardedAdsPopup* ReportFailure(RewardAdsButton* requester);
    static NotRewardedAdsPopup* ReportFailure(RoulettePopup* requester);
    static NotRewardedAdsPopup* ReportFailure() { return ReportFailure(static_cast<RewardAdsButton*>(nullptr)); }
    void CancelShowReward();

    void PressedBackKey() override {
        if (isLoaded) OffPopupSetting();
    }
    void OnPopupSetting() override;
    void OffPopupSetting() override;
    void OnButtonClick() override { PlayButtonSound(); }
    void OnDestroy() override;

private:
    void Unlock();
    bool locked_ = false;
};

}  // namespace game
