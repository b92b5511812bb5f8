/*
 * Builds a map widget with two faces, a button and a grey waiting panel, and switches between them
 * by the time stored in PlayerData. Update starts the Countdown coroutine once the lobby flag is
 * set, and the coroutine keeps the waiting face up until the seconds run out. A press goes through
 * ShowAd to Rewarded, which checks the stored time again as part of the payment and then restarts
 * Countdown. The stored time decides whether gold is paid; coolTime only drives the display.
 */
#include "_UI/WorldMapReward.h"

#include <algorithm>

#include "_Module/ADManager.h"
#include "_Module/FirebaseManager.h"
#include "_Small Function/DailyClock.h"
#include "_Small Function/PlayerData.h"
#include "_Small Function/RewardTransaction.h"
#include "_UI/City/LoadManager.h"
#include "_UI/City/MainScene.h"
#include "_UI/Popup/NotRewardedAdsPopup.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/UiFactory.h"

namespace game {

using engine::ui::UiFactory;

namespace {
// An empty result means no usable time is stored; Countdown and Rewarded both take that as no
// cool-down running.
std::optional<engine::DateTime> Last(const PlayerData& p) {
    return DailyClock::StoredTime(p.WorldMapYear(), p.WorldMapMonth(), p.WorldMapDay(), p.WorldMapHour(),
                                  p.WorldMapMinute(), p.WorldMapSecond());
}
}  // namespace

void WorldMapReward::StoreTime(PlayerData& p, const engine::DateTime& t) {
    p.SetWorldMapYear(t.year);
    p.SetWorldMapMonth(t.month);
    p.SetWorldMapDay(t.day);
    p.SetWorldMapHour(t.hour);
    p.SetWorldMapMinute(t.minute);
    p.SetWorldMapSecond(t.second);
}

void WorldMapReward::AddToMap() {
    engine::ui::RectTransform* node = MainScene::AddWidget(MainScene::Side::Right, "WorldMapReward");
    if (!node) return;
    engine::GameObject* g = node->gameObject();
    const float size = MainScene::kWidgetSize;
    auto* usable = UiFactory::MakeButton(g, "RewardButton", "", {size, size}, {0, 0}, false, {0.3f, 0.6f, 0.95f, 1});
    if (auto* label = usable->gameObject()->FindChild("Label")) label->SetActive(false);
    UiFactory::Picture(usable->gameObject(), "Coin", "reward:gold", {80, 80}, {0, 30})->raycastTarget = false;
    UiFactory::Label(usable->gameObject(), "Text", "", {size, 50}, {0, -45}, 30, {1, 1, 1, 1})->SetTerm("FreeGold_Ad");
    auto* waiting = UiFactory::Panel(g, "RewardWaiting", {size, size}, {0, 0}, {0.45f, 0.45f, 0.5f, 1}, 36);
    UiFactory::Picture(waiting->gameObject(), "Coin", "reward:gold", {70, 70}, {0, 30})->raycastTarget = false;
    auto* time = UiFactory::Label(waiting->gameObject(), "Time", "", {size, 50}, {0, -40}, 38, {1, 1, 1, 1});
    auto* reward = g->AddComponent<WorldMapReward>();
    reward->enableRewardButton = usable->gameObject();
    reward->disableRewardButton = waiting->gameObject();
    reward->timeText = time;
    engine::Handle<WorldMapReward> self(reward);
    // The listener keeps a Handle instead of a raw pointer, so a press after the component is gone
    // does nothing.
    usable->onClick.AddListener([self] {
        if (WorldMapReward* r = self.get()) r->ShowAd();
    });
    // Both faces start hidden; Countdown shows one of them once Update has seen the lobby flag.
    usable->gameObject()->SetActive(false);
    waiting->gameObject()->SetActive(false);
}

void WorldMapReward::Start() {
    PlayerData* p = PlayerData::GetInstance();
    // Never rewarded (or a stored time that is none): usable at once.
    if (p && (p->WorldMapYear() == 0 || !Last(*p)))
        StoreTime(*p, DailyClock::Now().AddSeconds(-static_cast<std::int64_t>(coolTimeM)));
}

void WorldMapReward::Show(bool usable) {
    if (engine::GameObject* g = enableRewardButton.get()) g->SetActive(usable);
    if (engine::GameObject* g = disableRewardButton.get()) g->SetActive(!usable);
}

void WorldMapReward::Update() {
    if (!LoadManager::checkIsCanRewardBtn) {
        if (engine::GameObject* g = enableRewardButton.get()) g->SetActive(false);
        if (engine::GameObject* g = disableRewardButton.get()) g->SetActive(false);
        return;
    }
    // isActiveBtn keeps later frames out of this branch; without it the coroutine would be stopped
    // and started again every frame.
    if (!isActiveBtn) {
        isActiveBtn = true;
        StopCoroutine(countdown_);
        countdown_ = StartCoroutine(Countdown());
    }
}

engine::Routine WorldMapReward::Countdown() {
    Show(false);
    const PlayerData* p = PlayerData::GetInstance();
    const auto last = p ? Last(*p) : std::nullopt;
    // A reward taken 250 s ago with a 600 s cool-down leaves 350. With no stored time the result
    // is 0 and the button comes back after one frame.
    coolTime = last ? coolTimeM - static_cast<float>(DailyClock::SecondsSince(*last, DailyClock::Now())) : 0;
    // No whole second equals -1, so the first pass through the loop sets the text.
    int shown = -1;  // the whole seconds the timer shows
    while (true) {
        co_await engine::WaitForEndOfFrame();
        if (coolTime <= 0) break;
        coolTime -= engine::Time::deltaTime();
        // The text changes only when the whole second does: 349.9 and 349.2 both show 349. A long
        // last frame can push coolTime below zero, which max turns into 0.
        if (const int whole = std::max(0, static_cast<int>(coolTime)); whole != shown) {
            shown = whole;
            if (engine::ui::Text* t = timeText.get()) t->SetText(DailyClock::Countdown(whole));
        }
    }
    Show(true);
}

void WorldMapReward::ShowAd() {
    ADManager* ads = ADManager::GetInstance();
    if (!ads) return;
    engine::Handle<WorldMapReward> self(this);
    ads->ShowReward(ERewardedKind::REWARD, [self] {
        if (WorldMapReward* r = self.get()) r->Rewarded();
    }, [] { NotRewardedAdsPopup::ReportFailure(); });
}

bool WorldMapReward::Rewarded() {
    FirebaseManager::FirebaseLogEvent("WM_Coin_reward");
    const engine::DateTime now = DailyClock::Now();
    const float cool = coolTimeM;
    const bool paid = RewardTransaction::PayGold(
        [now, cool](PlayerData& p) {
            const auto last = Last(p);
            // The clock is read once, before the payment, so the time checked is also the time
            // stored. With 600 s, 599 elapsed seconds refuse and exactly 600 pay.
            if (last && static_cast<float>(DailyClock::SecondsSince(*last, now)) < cool) return false;
            StoreTime(p, now);
            return true;
        },
        RewardedCoin);
    if (!paid) return false;
    RewardTransaction::ShowCoins(RewardedCoin);
    // The old coroutine must stop first, or two of them would subtract from the same coolTime.
    // Update does not restart it, since isActiveBtn stays true.
    StopCoroutine(countdown_);
    countdown_ = StartCoroutine(Countdown());
    return true;
}

}  // namespace game
