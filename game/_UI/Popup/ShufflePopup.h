#pragma once
// Says that the board had no move left and is being shuffled. The back key stops here and
// does nothing; the notice removes itself after a moment.

#include "_UI/Popup/TimedNotice.h"

namespace game {

class ShufflePopup : public TimedNotice {
public:
    static void Register();

    void PressedBackKey() override {}
    void OnPopupSetting() override {}
    void OffPopupSetting() override { CloseWith("Off"); }
    void OnButtonClick() override { PlayButtonSound(); }
};

}  // namespace game
