#pragma once
// One claim button of the hot-time offer: its kind (plain, or behind a rewarded
// advertisement) and its multiplier. After paying it waits for the coin animation and then
// closes the popup.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

namespace engine::ui {
class Button;
}

namespace game {

class HotTimePopup;

enum class GETBUTTONTYPE : int { NONE = 0, NORMAL = 1, REWARDED_AD = 2, _MAX = 3 };

class HotTime_GetButtonComp : public engine::Component {
public:
    engine::Handle<HotTimePopup> hotTime_pop;
    GETBUTTONTYPE type = GETBUTTONTYPE::NONE;
    float nTimes = 1;
    engine::Handle<engine::ui::Button> get_btn;

    void OnClickGetButton();

private:
    void PayNow();
    engine::Routine CloseAfterCoins();
    engine::RoutineId wait_ = 0;
};

}  // namespace game
