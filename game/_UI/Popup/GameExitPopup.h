#pragma once
// The lobby's back-key popup: asks before leaving. The bottom banner shows while it is open.
// Its exit button ends the program through the platform; the back key only closes it.

#include "_UI/Popup/PopupSetting.h"

namespace game {

class GameExitPopup : public PopupSetting {
public:
    static constexpr const char* kTemplate = "Pop_GameExit";

    static void Register();

    void OnClickGameExit();
    void OnClickMoreGame();
    void EndBannerExit();

    void PressedBackKey() override { OffPopupSetting(); }
    void OnPopupSetting() override;
    void OffPopupSetting() override;
    void OnButtonClick() override { PlayButtonSound(); }
};

}  // namespace game
