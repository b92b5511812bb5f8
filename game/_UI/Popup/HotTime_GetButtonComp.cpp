/*
 * Turns a click on a claim button into a payment, at once or after a rewarded advertisement, then
 * closes the popup when the coins have finished. Both ways meet in PayNow.
 */
#include "_UI/Popup/HotTime_GetButtonComp.h"

#include "_Module/ADManager.h"
#include "_UI/Popup/GetCoinPopup.h"
#include "_UI/Popup/HotTimePopup.h"
#include "_UI/Popup/HotTimeSystem.h"
#include "_UI/Popup/NotRewardedAdsPopup.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace game {

namespace {
const char* NameOf(GETBUTTONTYPE t) {
    switch (t) {
        case GETBUTTONTYPE::NONE: return "NONE";
        case GETBUTTONTYPE::NORMAL: return "NORMAL";
        case GETBUTTONTYPE::REWARDED_AD: return "REWARDED_AD";
        case GETBUTTONTYPE::_MAX: return "_MAX";
    }
    return "?";
}
}  // namespace

void HotTime_GetButtonComp::OnClickGetButton() {
    HotTimePopup* pop = hotTime_pop.get();
    if (!pop || pop->pop_state == HotTimePopupSTATE::GET_REWARD) return;
    switch (type) {
        case GETBUTTONTYPE::REWARDED_AD: {
            ADManager* ads = ADManager::GetInstance();
            if (!ads) return;
            // The advertisement's callback may come after the button is gone, so it holds a handle
            // and not `this`.
            engine::Handle<HotTime_GetButtonComp> self(this);
            ads->ShowReward(ERewardedKind::REWARD, [self] {
                if (HotTime_GetButtonComp* b = self.get()) b->PayNow();
            }, [] { NotRewardedAdsPopup::ReportFailure(); });
            return;
        }
        case GETBUTTONTYPE::NORMAL: PayNow(); return;
        default:
            engine::Log::Error("GetButton의 타입이 올바르지 않습니다!\nHotTimePopup: type = {} ({})", NameOf(type),
                               gameObject()->name());
            // A button with no valid kind can't pay, so it closes the popup instead of leaving it
            // stuck.
            pop->OffPopupSetting();
    }
}

// Repeats the click's checks, since the other button may have paid or the popup begun to close
// during the advertisement. The popup closes even if Pay refuses.
void HotTime_GetButtonComp::PayNow() {
    HotTimePopup* pop = hotTime_pop.get();
    if (!pop || pop->pop_state == HotTimePopupSTATE::GET_REWARD || pop->IsClosing()) return;
    pop->Pay(HotTimeSystem::RewardOf(pop->RewardGold(), nTimes));
    StopCoroutine(wait_);
    wait_ = StartCoroutine(CloseAfterCoins());
}

engine::Routine HotTime_GetButtonComp::CloseAfterCoins() {
    co_await engine::NextFrame();
    co_await engine::WaitUntil([] {
        // Holds while a coin animation is below its end; with no coins on screen it passes
        // immediately.
        for (GetCoinPopup* coin : engine::Runtime::Get().FindObjectsOfType<GetCoinPopup>())
            if (auto* a = coin->gameObject()->GetComponent<engine::Animator>(); a && a->normalizedTime() < 1) return false;
        return true;
    });
    if (HotTimePopup* pop = hotTime_pop.get()) pop->OffPopupSetting();
}

}  // namespace game
