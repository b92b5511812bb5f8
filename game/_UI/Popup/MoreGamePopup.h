#pragma once
// Points the player to another game of the maker (its short link is a setting).

#include "_UI/Popup/PopupSetting.h"

namespace game {

class MoreGamePopup : public PopupSetting {
public:
    static constexpr const char* kTemplate = "Popup_MoreGame";

    static void Register();

    void OnClickTallowrig();

    void PressedBackKey() override { OffPopupSetting(); }
    void OnPopupSetting() override { PlayPopupSound(); }
    void OffPopupSetting() override;
    void OnButtonClick() override { PlayButtonSound(); }
};

}  // namespace game
