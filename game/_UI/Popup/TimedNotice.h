#pragma once
// A notice that shows for a while and then removes itself: the combo banners, the shuffle
// notice, the few-moves warning. `lifetime` seconds of game time after its first frame.

#include "_UI/Popup/PopupSetting.h"
#include "engine/Routine.h"

namespace game {

class TimedNotice : public PopupSetting {
public:
    float lifetime = 1.2f;

    void Start() override;

private:
    engine::Routine RemoveLater();
};

}  // namespace game
