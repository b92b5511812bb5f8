#pragma once
// Hot time: free gold in two windows of local time, 12:00-13:00 and 18:00-19:00, each claimable
// once 24 hours have passed since its last claim. The lobby's start-up queue asks whether the
// offer is due (the popup manager's hotTimeDue, installed here); the check also remembers which
// window it found open, and the claim stores its time for that window.

#include "_UI/Popup/HotTime.h"
#include "engine/WallClock.h"

namespace game {

class PopupManager;

class HotTimeSystem {
public:
    static constexpr float randomRewardCoin[6] = {60, 100, 150, 200, 250, 300};
    static constexpr HotTime hotTime_1{1, 12, 13};
    static constexpr HotTime hotTime_2{2, 18, 19};
    static inline int currentHotTimeIndex = 0;  // the window the last check found open, 0: none

    // False before the advertisement service has started or while a hot-time popup exists;
    // else whether a window is open now and claimable (remembered in currentHotTimeIndex).
    static bool IsCanCallHotTimePopup();
    static bool IsCanCallHotTimePopup(const engine::DateTime& now);
    // One of randomRewardCoin, each equally likely.
    static float DrawRandomRewardCoin();
    // Stores `t` as the claim of the window currentHotTimeIndex (none for 0).
    static void SetLastGetDateTime(const engine::DateTime& t);
    // The gold of a claim: amount x multiplier, halves to the even neighbour.
    static int RewardOf(float amount, float nTimes);
    // The manager's hot-time condition is these rules.
    static void Install(PopupManager& manager);
    static void Reset() { currentHotTimeIndex = 0; }
};

}  // namespace game
