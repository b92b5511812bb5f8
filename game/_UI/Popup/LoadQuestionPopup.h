#pragma once
// The question before a cloud load overwrites the local progress: confirm starts the load
// (with the spinner) when the network is up, else the no-network message; either way the
// question closes. The back key and the close button close it at once.

#include "_UI/Popup/PopupSetting.h"

namespace game {

class LoadQuestionPopup : public PopupSetting {
public:
    static constexpr const char* kTemplate = "Popup_LoadQuestion";

    static void Register();

    void OnClickLoadButton();

    void PressedBackKey() override { OffPopupSetting(); }
    void OnPopupSetting() override {}
    void OffPopupSetting() override { CloseWith(""); }
    void OnButtonClick() override { PlayButtonSound(); }
};

}  // namespace game
