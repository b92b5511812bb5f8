#pragma once
// The rating prompt after a stage. Only its review button (which opens the game's store page)
// marks the player as having rated; closing it otherwise stores nothing.

#include "_UI/Popup/PopupSetting.h"

namespace game {

class RateUsPopup : public PopupSetting {
public:
    static constexpr const char* kTemplate = "Popup_Rate_Us";

    static void Register();

    void OnClickReview();

    void PressedBackKey() override { OffPopupSetting(); }
    void OnPopupSetting() override;
    void OffPopupSetting() override;
    void OnButtonClick() override { PlayButtonSound(); }
};

}  // namespace game
