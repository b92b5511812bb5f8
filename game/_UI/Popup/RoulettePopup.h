#pragma once
// The roulette: a wheel of eight prizes fixed by slot number, one free spin a calendar day and
// one more for a watched advertisement. The slot is drawn by the template's weights and the
// prize is stored, with the spin's mark (the day's free spin used, or the advertisement spin
// and the start of its cool-down), in one step before the wheel turns; the wheel then turns to
// the drawn slot and shows the prize. Closing is refused while a spin runs and until its prize
// display has ended.
//
// Sections: template; rules (draw, angle, prizes, the spins' marks); buttons; the spin; the
// prize display.

#include <string>
#include <vector>

#include "_UI/Popup/PopupSetting.h"
#include "_UI/Popup/RewardItem.h"
#include "engine/AnimationCurve.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/WallClock.h"

namespace engine {
class GameObject;
}

namespace game {

class AnimationGetItem;
class PlayerData;
class PopupManager;
class RouletteItemStatus;

class RoulettePopup : public PopupSetting {
public:
    static constexpr const char* kTemplate = "Popup_Roulette";

    engine::Handle<engine::GameObject> MoreAdsButton, MoreNoAdsButton, SpinButton, GetItemButton, RouletteBase,
        X_Button, getItemParticle;
    std::vector<float> ItemList;  // slot weights, slot 1 first
    std::vector<engine::Handle<RouletteItemStatus>> RouletteItems_Info;
    engine::AnimationCurve SpinSpeedController;  // angle over time; its two keys shape a spin
    engine::Handle<AnimationGetItem> animationGetItem;
    int deg = 0;
    bool isSpining = false;
    bool _ShowAdsSpin = false;

    static void Register();
    // The lobby button's way in: the wheel, set up for whether today's free spin is used.
    static engine::GameObject* OnClickRoulette(PopupManager* manager, bool isDailyRoulette);

    // --- rules
    // The slot angle in whole degrees (integer division); 0 without slots.
    static int SlotAngle(int slots) { return slots > 0 ? 360 / slots : 0; }
    // Slot k (from 1) for a draw r in [0, total of the weights]: the first slot at which r minus
    // the weights up to it falls below 0; the last slot when it never does.
    static int DrawSlot(const std::vector<float>& weights, float r);
    // The wheel's end angle: offset + deg x slot + 360 x turns.
    static float TargetAngle(int deg, int slot, int turns, float offset) {
        return offset + static_cast<float>(deg) * static_cast<float>(slot) + 360.0f * static_cast<float>(turns);
    }
    // What slot k pays; nothing beyond the eighth.
    static RewardItem PrizeOf(int slot);
    // The marks a spin leaves; false (nothing written) when that spin is used already.
    static bool ClaimFreeSpin(PlayerData& p, const engine::DateTime& now);
    static bool ClaimAdSpin(PlayerData& p, const engine::DateTime& now);

    // --- buttons
    void CheckProgress(bool isDailyRoulette);
    void OnClickButtonSpin();
    void OnClickAdsOneMore();
    void OnClickGetItem();
    // The advertisement paid: the second spin (also reached by the advertisement's callback).
    void AdSpinRewarded();
    // The wait for an advertisement was given up: a turning wheel stops where it is (its prize
    // is stored already) and the wheel can be closed.
    void CancelReward();
    int lastSlot() const { return lastSlot_; }

    // --- the prize display's events
    void GetItemAnimationEnd();
    void GetItemAnimaion_Off_End();

    void PressedBackKey() override { OffPopupSetting(); }
    void OnPopupSetting() override;
    void OffPopupSetting() override;
    void OnButtonClick() override { PlayPopupSound(); }

private:
    // Draws the slot and, when `claim` allows, stores the prize with the mark; then turns.
    bool StartSpin(bool adSpin);
    engine::Routine Spin(int slot);
    int lastSlot_ = 0;
};

}  // namespace game
