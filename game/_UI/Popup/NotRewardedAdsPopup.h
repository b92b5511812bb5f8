#pragma once
// Shown while a rewarded advertisement is awaited and when none came: the board's swaps are
// locked while it is open and always unlocked when it closes; the back key is refused until
// the failure has been reported (LoadFail), which also shows the close button. Giving up
// (CancelShowReward) tells the requester, then closes.

#include <functional>

#include "_UI/Popup/PopupSetting.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace engine::ui {
class Text;
}

namespace game {

class NotRewardedAdsPopup : public PopupSetting {
public:
    static constexpr const char* kTemplate = "Popup_NotRewardedAds";

    bool isLoaded = false;
    engine::Handle<engine::ui::Text> localize_0;
    engine::Handle<engine::ui::Text> localize_1;
    engine::Handle<engine::GameObject> CloseButton;

    static void Register();

    // The requester's part (the advertisement button or the roulette): what giving up
    // cancels, and what is told when the popup closes.
    void SetRequest(std::function<void()> onCancel, std::function<void()> onClosed);
    void LoadFail();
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
    std::function<void()> onCancel_;
    std::function<void()> onClosed_;
    bool locked_ = false;
};

}  // namespace game
