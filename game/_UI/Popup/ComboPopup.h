#pragma once
// The combo banner ("Nice", "Perfect", "Fantastic") over a long cascade. It sits outside the
// back key's reach and takes no presses; it removes itself after a moment.

#include "_UI/Popup/TimedNotice.h"

namespace game {

class ComboPopup : public TimedNotice {
public:
    static void Register();

    void PressedBackKey() override {}
    void OnPopupSetting() override {}
    void OffPopupSetting() override {}
    void OnButtonClick() override { PlayButtonSound(); }
};

}  // namespace game
