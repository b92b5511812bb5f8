#pragma once
// The world map's star fly-in after a clear ("Popup_GetStarAnimation"). It clears the clear's
// hand-over values, so it never plays twice, and closes at once: the stars it would fly are
// already on the meters (the chest counts the stored stars, the season meter its waiting ones).
// Without a clear to show it destroys itself.

#include "_UI/Popup/PopupSetting.h"

namespace game {

class ClearStarAnimation : public PopupSetting {
public:
    static constexpr const char* kTemplate = "Popup_GetStarAnimation";

    int AnimationCount = 0;

    static void Register();

    void PressedBackKey() override {}
    void OnPopupSetting() override;
    void OffPopupSetting() override;
    void OnButtonClick() override {}
};

}  // namespace game
