/*
 * Decides whether the offer is due, remembers the open window and works out claim amounts.
 * currentHotTimeIndex links the steps: the check sets it and SetLastGetDateTime uses it to choose
 * which claim time to store.
 */
#include "_UI/Popup/HotTimeSystem.h"

#include <cmath>

#include "_Small Function/PlayerData.h"
#include "_UI/Popup/HotTimePopup.h"
#include "_UI/Popup/PopupManager.h"
#include "engine/AdMediation.h"
#include "engine/Random.h"
#include "engine/Runtime.h"

namespace game {

bool HotTimeSystem::IsCanCallHotTimePopup() { return IsCanCallHotTimePopup(engine::WallClock::Now()); }

bool HotTimeSystem::IsCanCallHotTimePopup(const engine::DateTime& now) {
    if (!engine::AdMediation::IsInitialized()) return false;
    if (engine::Runtime::Get().FindObjectOfType<HotTimePopup>()) return false;
    // Cleared only after the early returns, so a check made while a popup exists leaves that
    // popup's window in place.
    currentHotTimeIndex = 0;
    bool result = false;
    // A claim at 12:40 blocks the window until 12:40 the next day, so 12:10 is still too early.
    if (hotTime_1.IsTodayCanGetHotTime(now) && hotTime_1.IsTodayHotTime(now)) {
        currentHotTimeIndex = 1;
        result = true;
    }
    if (hotTime_2.IsTodayCanGetHotTime(now) && hotTime_2.IsTodayHotTime(now)) {
        currentHotTimeIndex = 2;
        result = true;
    }
    return result;
}

float HotTimeSystem::DrawRandomRewardCoin() { return randomRewardCoin[engine::Random::Range(0, 6)]; }

void HotTimeSystem::SetLastGetDateTime(const engine::DateTime& t) {
    PlayerData* p = PlayerData::GetInstance();
    if (!p) return;
    if (currentHotTimeIndex == 1) p->SetHotTime_LastGetDateTime1(t);
    else if (currentHotTimeIndex == 2) p->SetHotTime_LastGetDateTime2(t);
}

// 2.5 gives 2 and 3.5 gives 4; 150 x 2 has no remainder and stays 300.
int HotTimeSystem::RewardOf(float amount, float nTimes) {
    const double v = static_cast<double>(amount) * static_cast<double>(nTimes);
    const double below = std::floor(v);
    const double rest = v - below;
    if (rest > 0.5) return static_cast<int>(below) + 1;
    if (rest < 0.5) return static_cast<int>(below);
    return static_cast<int>(below) + (static_cast<long long>(below) % 2 != 0 ? 1 : 0);
}

void HotTimeSystem::Install(PopupManager& manager) {
    manager.hotTimeDue = [] { return IsCanCallHotTimePopup(); };
}

}  // namespace game
