#pragma once
// The limited package offer, shown through the start-up queue. It marks itself seen when it
// is created, keeps the remind-later choice, ignores the back key and closes by itself (once)
// when the package becomes owned meanwhile. The queue moves on when the close animation is
// half done. In test mode the countdown to the end of the chosen sale window runs.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "_UI/Popup/PopupSetting.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/WallClock.h"

namespace engine::ui {
class Text;
class Toggle;
}  // namespace engine::ui

namespace game {

enum class ELimitedState : int { FIRST = 0, SECOND = 1, NONE = 2 };

class LimitedShopPopup : public PopupSetting {
public:
    static constexpr const char* kTemplate = "Popup_LimitedShop";
    static constexpr const char* kTimeline = "LimitedShop";

    engine::Handle<engine::GameObject> limitedPackage;
    engine::Handle<engine::ui::Text> timeHourText, timeMinuteText, timeSecondText;
    std::pair<int, int> FirstHourValue{12, 15};
    std::pair<int, int> SecondHourValue{18, 20};
    bool IsTestMode = false;
    std::vector<engine::Handle<engine::GameObject>> disableWhenNotTimerObjects;
    engine::Handle<engine::GameObject> delayTg_obj;
    bool IsClickShopButton = false;
    ELimitedState limitedState = ELimitedState::NONE;

    static void Register();

    // The three countdown texts from `now` to today's `endHour`:00:00 ("HH:", "MM:", "SS");
    // zeros once that hour has passed.
    static std::array<std::string, 3> Countdown(const engine::DateTime& now, int endHour);

    void OnClickDelayToggle(engine::ui::Toggle* tg);

    void Awake() override;
    void PressedBackKey() override {}
    void OnPopupSetting() override;
    void OffPopupSetting() override;
    void OnButtonClick() override {}
    void Update() override;

protected:
    void OnCloseAnimationEnd() override;

private:
    bool closedForPurchase_ = false;
    // The moment and the window's end the countdown shows.
    engine::DateTime countdownAt_{};
    int countdownEnd_ = -1;
};

}  // namespace game
