#pragma once
// The weekly login calendar, shown through the lobby's start-up queue at the first arrival of
// a calendar day. It marks the days already collected, stamps today's slot, flies today's
// reward to the middle and collects it when it lands (or at once on the collect button), then
// closes 1.3 s later. Closing before collecting collects too. The last slot pays its own list
// of rewards and the calendar starts again at the first slot.
//
// Collecting is one step of the player data: the calendar moves to the next slot and the
// reward is paid together, and only while the stored slot is still the one shown, so the
// collect button, the close and a second copy of the popup pay once between them, and a
// process killed before collecting shows the same slot again on the next day.
//
// Sections: template; opening and the reward sequence; collecting; closing.

#include <string>
#include <vector>

#include "_UI/Popup/PopupSetting.h"
#include "_UI/Popup/RewardItem.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

namespace engine {
class Animator;
class GameObject;
namespace ui {
class Image;
}
}  // namespace engine

namespace game {

class WeeklyGetItem;

class WeeklyBonusPop : public PopupSetting {
public:
    static constexpr const char* kTemplate = "Popup_WeeklyBonus";
    static constexpr const char* kTimeline = "DailyPopup";
    static constexpr const char* kCoverTimeline = "WeeklyCover";
    static constexpr float kCloseDelay = 1.3f;
    static constexpr float kItemClose = 0.7f;

    bool _backKeyable = false;
    std::vector<engine::Handle<engine::Animator>> DailyBonusItem_Cover;  // one per day: N days
    engine::Handle<engine::GameObject> AdsButton;
    engine::Handle<engine::GameObject> ConfirmButton;
    std::vector<engine::Handle<engine::ui::Image>> _DailySprite;  // start points of the flights
    std::vector<RewardItem> _DailyBonusCount;                     // the day's reward
    std::vector<std::string> _RewardItemSpriteList;               // by EUseItem: gold, boosters
    engine::Handle<WeeklyGetItem> getItem;
    std::vector<engine::Handle<WeeklyGetItem>> LastGetItem;
    std::vector<RewardItem> LastDayRewardItem;
    std::vector<engine::Handle<engine::ui::Image>> LastDayRewardSprite;
    int _xDay = 0;
    bool _isGetCoin = false;
    bool _isChecking = false;

    static void Register();
    // The slot a stored day index stands for: itself within 0..N-1, else 0 (a broken value).
    static int SlotOf(int storedIndex, int dayCount);

    int DayCount() const { return static_cast<int>(DailyBonusItem_Cover.size()); }
    bool IsLastDay() const { return _xDay + 1 == DayCount(); }
    // What today's slot pays.
    std::vector<RewardItem> TodaysReward() const;

    void GetDailyBonus();
    void GetCoinButton();
    void GetReward();
    void OnRewardClick() {}
    void OnClickAdsButton() {}
    void CheckAnimationEnd() { _isChecking = true; }
    void AnimationEnd();

    void PressedBackKey() override { OffPopupSetting(); }
    void OnPopupSetting() override;
    void OffPopupSetting() override;
    void OnButtonClick() override { PlayButtonSound(); }
    void Update() override;

private:
    engine::Routine RewardSequence();
    engine::Routine CloseLater();
    // Today's reward, once, as one step with the move to the next slot.
    void Grant();
    engine::RoutineId sequence_ = 0;
    bool closePending_ = false;  // waits for the coin animation before closing
};

}  // namespace game
