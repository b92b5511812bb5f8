#pragma once
// The few-moves-left warning: a banner outside the back key's reach with its sound.

#include "_UI/Popup/TimedNotice.h"

namespace game {

class MoveWarringPopup : public TimedNotice {
public:
    static void Register();

    void PressedBackKey() override {}
    void OnPopupSetting() override;
    void OffPopupSetting() override {}
    void OnButtonClick() override {}
};

}  // namespace game
