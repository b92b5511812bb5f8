/*
 * Shows the limited package offer and keeps the player's seen and remind-later flags in
 * PlayerData. Opening sets up the timer, the sound and the toggle; Update then polls for the
 * purchase, passes the queue on during the close animation and redraws the countdown while a sale
 * window is set. OffPopupSetting starts the close, and OnCloseAnimationEnd finishes it by handing
 * over the queue, running the caller's completion and then the base class's own ending.
 */
#include "_UI/Popup/LimitedShopPopup.h"

#include <cstdio>

#include "_Module/SoundManager.h"
#include "_Small Function/PlayerData.h"
#include "_UI/Popup/PopupCompletion.h"
#include "_UI/Popup/PopupFrame.h"
#include "_UI/Popup/PopupManager.h"
#include "_UI/Popup/ShopRows.h"
#include "engine/Animator.h"
#include "engine/Templates.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"

namespace game {

using engine::ui::UiFactory;

void LimitedShopPopup::Register() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& g) {
        PopupFrame f = PopupFrame::Build(g, {900, 1180}, "LimitedShop_Title", true, kTimeline);
        engine::GameObject* panel = f.panel->gameObject();
        auto* p = g.AddComponent<LimitedShopPopup>();
        UiFactory::Label(panel, "Content", "", {760, 220}, {0, 300}, 38)->SetTerm("LimitedShop_Content");
        auto* buy = ShopRows::OfferRow(panel, "LimitedPackage", "Package_Limited", "$2.99", {0, 100});
        p->limitedPackage = buy->gameObject()->parent();
        p->Bind(buy, [] { ShopRows::StoreNotConnected(); });
        auto* timer = UiFactory::Node(panel, "Timer", {600, 90}, {0, -80});
        p->timeHourText = UiFactory::Label(timer->gameObject(), "Hour", "", {160, 80}, {-150, 0}, 48);
        p->timeMinuteText = UiFactory::Label(timer->gameObject(), "Minute", "", {160, 80}, {0, 0}, 48);
        p->timeSecondText = UiFactory::Label(timer->gameObject(), "Second", "", {160, 80}, {150, 0}, 48);
        p->disableWhenNotTimerObjects.emplace_back(timer->gameObject());
        auto* later = UiFactory::MakeToggle(panel, "RemindLater", "LimitedShop_RemindLater", {600, 90}, {0, -300});
        if (auto* label = later->gameObject()->FindChild("Label"))
            if (auto* t = label->GetComponent<engine::ui::Text>()) t->SetTerm("LimitedShop_RemindLater");
        p->delayTg_obj = later->gameObject();
        engine::Handle<LimitedShopPopup> self(p);
        later->onValueChanged.AddListener([self, later](bool) {
            // A change that arrives while the popup is closing is dropped, so the stored choice
            // stays as it was when the close began.
            if (LimitedShopPopup* s = self.get(); s && !s->IsClosing()) s->OnClickDelayToggle(later);
        });
        p->Bind(f.closeButton, [p] { p->OffPopupSetting(); }, true);
    });
}

std::array<std::string, 3> LimitedShopPopup::Countdown(const engine::DateTime& now, int endHour) {
    const engine::DateTime target{now.year, now.month, now.day, endHour, 0, 0};
    // At 14:10:05 with end hour 15 the span is 54000 - 51005 = 2995 s, which gives "00:", "49:"
    // and "55". The target is on the same calendar day, so a window's end hour must not lie past
    // midnight.
    long long span = target.ToSeconds() - now.ToSeconds();
    if (span < 0) span = 0;
    // Hours are not wrapped at 24; 32 characters hold the longest long long with its colon and
    // terminator.
    char h[32], m[32], s[32];
    std::snprintf(h, sizeof h, "%02lld:", span / 3600);
    std::snprintf(m, sizeof m, "%02lld:", span / 60 % 60);
    std::snprintf(s, sizeof s, "%02lld", span % 60);
    return {h, m, s};
}

void LimitedShopPopup::Awake() {
    // Seen from the moment it exists, even while it waits in the queue.
    if (IsTestMode) return;
    if (PlayerData* player = PlayerData::GetInstance()) player->SetIsSeeLimitedPackage(true);
}

void LimitedShopPopup::OnPopupSetting() {
    if (auto* a = gameObject()->GetComponent<engine::Animator>()) a->SetTrigger("On");
    // Opened from the shop button, the offer appears without its timer.
    if (IsClickShopButton)
        for (const auto& h : disableWhenNotTimerObjects)
            if (engine::GameObject* g = h.get()) g->SetActive(false);
    SoundManager* sound = SoundManager::GetInstance();
    if (!IsTestMode) {
        // NONE makes Update return before the countdown, so the timer texts stay empty outside
        // test mode.
        limitedState = ELimitedState::NONE;
        if (PlayerData* player = PlayerData::GetInstance()) {
            if (sound) sound->Play(sound->Popup);
            player->SetIsSeeLimitedPackage(true);
        }
    } else if (sound) {
        sound->Play(sound->MissionPopupOpen);
    }
    // The stored choice is shown without notifying; a plain SetIsOn would run the listener and
    // write the value straight back.
    if (auto* t = delayTg_obj ? delayTg_obj->GetComponent<engine::ui::Toggle>() : nullptr)
        if (const PlayerData* player = PlayerData::GetInstance())
            t->SetIsOnWithoutNotify(player->IsCheckDelayTgLimitedPackage());
}

void LimitedShopPopup::OnClickDelayToggle(engine::ui::Toggle* tg) {
    if (!tg) return;
    if (PlayerData* player = PlayerData::GetInstance()) player->SetIsCheckDelayTgLimitedPackage(tg->isOn());
}

void LimitedShopPopup::Update() {
    if (!closedForPurchase_ && !IsClosing())
        if (const PlayerData* player = PlayerData::GetInstance(); player && player->IsBuyLimitedPackage()) {
            // Ownership is polled on each frame, so the flag goes up before the close and later
            // frames do not ask for it again.
            closedForPurchase_ = true;
            OffPopupSetting();
        }
    // This stands before the early return below because the queue has to move on even when no
    // countdown runs.
    HandOverAtHalfClose();
    auto* h = timeHourText.get();
    auto* m = timeMinuteText.get();
    auto* s = timeSecondText.get();
    if (!h || !m || !s || limitedState == ELimitedState::NONE) return;
    // With the default hours the first window counts down to 15:00 and the second to 20:00.
    const int end = limitedState == ELimitedState::FIRST ? FirstHourValue.second : SecondHourValue.second;
    const engine::DateTime now = engine::WallClock::Now();
    // The end hour is compared too, so a change of window within the same second still redraws the
    // texts.
    if (now == countdownAt_ && end == countdownEnd_) return;  // the same second as shown
    countdownAt_ = now;
    countdownEnd_ = end;
    const auto parts = Countdown(now, end);
    h->SetText(parts[0]);
    m->SetText(parts[1]);
    s->SetText(parts[2]);
}

void LimitedShopPopup::OffPopupSetting() {
    if (IsClosing()) return;
    auto* completion = gameObject()->GetComponent<PopupCompletion>();
    const bool handedIn = completion && completion->complated_ev;
    // Opened from the shop button and with no completion handed in, the popup calls the shop
    // button's handler on its way out. With a completion, what follows is left to that callback,
    // which runs at the end of the close.
    if (!handedIn && IsClickShopButton)
        if (PopupManager* m = PopupManager::GetInstance()) m->OnClickShopMainButton(true);
    if (SoundManager* sound = SoundManager::GetInstance()) sound->Play(sound->Popup);
    CloseWith("Off");
}

void LimitedShopPopup::OnCloseAnimationEnd() {
    // Closed before the half was seen (no animation, or never shown): hand over now, before
    // the caller's own work carries on.
    HandOverQueue();
    if (auto* completion = gameObject()->GetComponent<PopupCompletion>()) completion->Run();
    PopupSetting::OnCloseAnimationEnd();
}

}  // namespace game
