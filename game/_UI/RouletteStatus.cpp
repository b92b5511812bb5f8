/*
 * Switches the roulette widget between a usable button and a waiting timer. Update holds both
 * hidden until the lobby allows reward buttons, then starts Countdown, and restarts it when the
 * player's IsAdsRoulette flag differs from the last one seen. Countdown reads the stored spin
 * time, shows the fitting half and clears both spin flags on a new day or when the wait is over.
 * Start first replaces a missing or invalid stored time.
 */
#include "_UI/RouletteStatus.h"

#include <algorithm>
#include <cstdint>

#include "_Small Function/DailyClock.h"
#include "_Small Function/PlayerData.h"
#include "_UI/City/LoadManager.h"
#include "_UI/City/MainScene.h"
#include "_UI/Popup/PopupManager.h"
#include "_UI/Popup/RoulettePopup.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/UiFactory.h"

namespace game {

using engine::ui::UiFactory;

// Readers rebuild one time from all six parts, so leaving one out would mix two different times.
void RouletteStatus::StoreTime(PlayerData& p, const engine::DateTime& t) {
    p.SetRouletteYear(t.year);
    p.SetRouletteMonth(t.month);
    p.SetRouletteDay(t.day);
    p.SetRouletteHour(t.hour);
    p.SetRouletteMinute(t.minute);
    p.SetRouletteSecond(t.second);
}

void RouletteStatus::AddToMap() {
    engine::ui::RectTransform* node = MainScene::AddWidget(MainScene::Side::Right, "Roulette");
    if (!node) return;
    engine::GameObject* g = node->gameObject();
    const float size = MainScene::kWidgetSize;
    // The button and the waiting panel lie on the same spot; Show switches one on and the other
    // off.
    auto* usable = UiFactory::MakeButton(g, "RouletteButton", "Roulette_Button", {size, size}, {0, 0}, true,
                                         {0.85f, 0.35f, 0.55f, 1});
    auto* waiting = UiFactory::Panel(g, "RouletteWaiting", {size, size}, {0, 0}, {0.45f, 0.45f, 0.5f, 1}, 36);
    UiFactory::Label(waiting->gameObject(), "Label", "", {size, 50}, {0, 30}, 32, {1, 1, 1, 1})->SetTerm("Roulette_Button");
    auto* time = UiFactory::Label(waiting->gameObject(), "Time", "", {size, 50}, {0, -30}, 38, {1, 1, 1, 1});
    auto* status = g->AddComponent<RouletteStatus>();
    status->enableRewardButton = usable->gameObject();
    status->disableRewardButton = waiting->gameObject();
    status->timeText = time;
    engine::Handle<RouletteStatus> self(status);
    usable->onClick.AddListener([self] {
        if (RouletteStatus* s = self.get()) s->OnClickButton();
    });
    // Both start hidden, or they would be seen before Update has checked that the lobby allows
    // them.
    usable->gameObject()->SetActive(false);
    waiting->gameObject()->SetActive(false);
}

void RouletteStatus::OnClickButton() {
    const PlayerData* p = PlayerData::GetInstance();
    // Without player data the popup is told that the daily spin is not used.
    RoulettePopup::OnClickRoulette(PopupManager::GetInstance(), p && p->IsDailyRoulette());
}

// A first start at 15:00 stores 13:00, a full cool-down back, so the rest of the class finds a
// valid time.
void RouletteStatus::Start() {
    PlayerData* p = PlayerData::GetInstance();
    if (!p) return;
    // Never used (or a stored time that is none): the first cool-down is over already.
    if (p->RouletteYear() == 0 || !DailyClock::StoredTime(p->RouletteYear(), p->RouletteMonth(), p->RouletteDay(),
                                                         p->RouletteHour(), p->RouletteMinute(), p->RouletteSecond()))
        StoreTime(*p, engine::WallClock::Now().AddSeconds(-static_cast<std::int64_t>(CoolTime)));
}

void RouletteStatus::Show(bool usable) {
    if (engine::GameObject* g = enableRewardButton.get()) g->SetActive(usable);
    if (engine::GameObject* g = disableRewardButton.get()) g->SetActive(!usable);
}

void RouletteStatus::Update() {
    if (!LoadManager::checkIsCanRewardBtn) {
        if (engine::GameObject* g = enableRewardButton.get()) g->SetActive(false);
        if (engine::GameObject* g = disableRewardButton.get()) g->SetActive(false);
    } else if (!isActiveBtn) {
        // Keeps this branch from starting the countdown again each frame.
        isActiveBtn = true;
        StopCoroutine(countdown_);
        countdown_ = StartCoroutine(Countdown());
    }
    const PlayerData* p = PlayerData::GetInstance();
    if (p && isActiveBtn && p->IsAdsRoulette() != _isAdsRoulette) {
        // Remembered before the restart, so one change restarts the countdown once. Stopping the
        // old routine first keeps two of them from writing the same timer.
        _isAdsRoulette = p->IsAdsRoulette();
        StopCoroutine(countdown_);
        countdown_ = StartCoroutine(Countdown());
    }
}

engine::Routine RouletteStatus::Countdown() {
    // The waiting half stands until the checks below allow a spin, and remains if there is no
    // player data.
    Show(false);
    PlayerData* p = PlayerData::GetInstance();
    if (!p) co_return;
    const engine::DateTime now = engine::WallClock::Now();
    const auto stored = DailyClock::StoredTime(p->RouletteYear(), p->RouletteMonth(), p->RouletteDay(),
                                               p->RouletteHour(), p->RouletteMinute(), p->RouletteSecond());
    if (!stored || DailyClock::DayDifference(*stored, now) < 0) {
        // A new calendar day since the last spin: both spins again.
        p->SetIsDailyRoulette(false);
        p->SetIsAdsRoulette(false);
        // Changed together with the player's flag, so Update does not take this reset for a new
        // spin and restart the routine.
        _isAdsRoulette = false;
    }
    // This return also guards the use of stored below: an empty one has just had its flags cleared
    // and leaves here.
    if (!p->IsAdsRoulette()) {
        Show(true);
        co_return;
    }
    // A spin 30 minutes ago leaves 7200 - 1800 = 5400 seconds. At zero or less the loop is skipped
    // and the spins are released at once.
    float left = CoolTime - static_cast<float>(DailyClock::SecondsSince(*stored, now));
    int shown = -1;  // the whole seconds the timer shows
    while (left > 0) {
        // The wall clock is read once, at the start of the routine; from there the wait runs on
        // frame time.
        left -= engine::Time::deltaTime();
        // The text is written when the whole second changes: 59.9 and 59.2 both show 59. Starting
        // shown at -1 makes the first pass write, and the lower bound of 0 covers a long last
        // frame that takes left below zero.
        if (const int whole = std::max(0, static_cast<int>(left)); whole != shown) {
            shown = whole;
            if (engine::ui::Text* t = timeText.get()) t->SetText(DailyClock::Countdown(whole));
        }
        co_await engine::WaitForEndOfFrame();
    }
    Show(true);
    // No wait separates these three resets, so Update sees them as one change and the finished
    // countdown is not started again.
    _isAdsRoulette = false;
    p->SetIsDailyRoulette(false);
    p->SetIsAdsRoulette(false);
}

}  // namespace game
