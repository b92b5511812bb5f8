/*
 * Builds the season meter and feeds waiting stars into it as its animation plays. Register adds a
 * build step that creates the widgets and wires them to the component. CheckStarCount then picks
 * the animator trigger, and the animation's events come back through OnEvent to move stars with
 * CalculateStar. The waiting count is read again from PrimiumTicketSystem at each step, so it is
 * not cached here. When stars remain after AnimEnd, Looping keeps the animation going, with
 * PlayingAnim as its signal from MoreStarAnim.
 */
#include "_PremiumTicket/PrimiumTicket.h"

#include "_Module/SoundManager.h"
#include "_PremiumTicket/PrimiumTicketSystem.h"
#include "_UI/City/MainScene.h"
#include "_UI/Popup/PopupManager.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiStatePose.h"

namespace game {

using engine::ui::UiFactory;

namespace {

// Without a season system the count is 0, which makes the star events return early and lets
// Looping finish.
int Waiting() {
    const PrimiumTicketSystem* pass = PrimiumTicketSystem::GetInstance();
    return pass ? pass->GETGAMECLEARSTARCOUNT() : 0;
}

void PlayClearStar() {
    if (SoundManager* s = SoundManager::GetInstance()) s->Play(s->ClearStar);
}

}  // namespace

const char* PrimiumTicket::TriggerFor(int waiting) {
    switch (waiting) {
        case 0: return "GetStartAnim_idle";
        case 1: return "GetStarAnim_1";
        case 2: return "GetStarAnim_2";
        default: return "GetStarAnim_3";
    }
}

void PrimiumTicket::Register() {
    MainScene::AddBuildStep("SeasonPass", [] {
        const PrimiumTicketSystem* pass = PrimiumTicketSystem::GetInstance();
        if (!pass || !pass->IsOn()) return;
        const float w = MainScene::kWidgetSize, h = 240;
        engine::ui::RectTransform* node = MainScene::AddWidget(MainScene::Side::Right, "SeasonPass", {w, h});
        if (!node) return;
        engine::GameObject* g = node->gameObject();
        // The glow is 8 units larger than the button each way, which leaves a 4-unit rim visible
        // around it.
        auto* glow = UiFactory::Panel(g, "Effect", {w + 8, h + 8}, {0, 0}, {1, 0.85f, 0.3f, 0.45f}, 40);
        glow->raycastTarget = false;
        auto* button = UiFactory::MakeButton(g, "Button", "", {w, h}, {0, 0}, false, {0.3f, 0.25f, 0.55f, 1});
        engine::GameObject* b = button->gameObject();
        // Top to bottom: the level in its star, the gauge, the stars, the notice.
        auto* star = UiFactory::Picture(b, "Star", "map:star", {100, 100}, {0, 58});
        star->raycastTarget = false;
        auto* level = UiFactory::Label(star->gameObject(), "Level", "", {90, 56}, {0, -4}, 38, {0.3f, 0.15f, 0.05f, 1});
        UiFactory::Panel(b, "GaugeBack", {w - 20, 24}, {0, -14}, {0.15f, 0.12f, 0.25f, 1}, 12)->raycastTarget = false;
        auto* gauge = UiFactory::Panel(b, "Gauge", {w - 20, 24}, {0, -14}, {1, 0.8f, 0.25f, 1}, 12);
        gauge->raycastTarget = false;
        auto* stars = UiFactory::Label(b, "Stars", "", {w - 12, 36}, {0, -48}, 28, {1, 1, 1, 1});
        auto* notice = UiFactory::Label(b, "Notice", "", {w - 12, 48}, {0, -94}, 20, {1, 0.95f, 0.8f, 1});
        auto* alarm = UiFactory::Panel(g, "Alarm", {40, 40}, {w / 2 - 14, h / 2 - 14}, {0.95f, 0.2f, 0.2f, 1}, 20);
        alarm->raycastTarget = false;

        auto* meter = g->AddComponent<PrimiumTicket>();
        meter->starCounttxt = stars;
        meter->Leveltxt = level;
        meter->notice_txt = notice;
        meter->GuageIMG = gauge;
        meter->alram = alarm->gameObject();
        meter->primium_effect = glow->gameObject();
        // If the pose cannot be attached, GetStarAnim stays empty: the animator calls are then
        // skipped, while texts and gauge still redraw.
        if (engine::ui::UiStatePose::Attach(*g, kTimeline, star->gameObject()))
            meter->GetStarAnim = g->GetComponent<engine::Animator>();
        meter->Settext();
        button->onClick.AddListener([] {
            if (PopupManager* pm = PopupManager::GetInstance()) pm->OnClickPrimiumTicket();
        });
    });
}

void PrimiumTicket::OnEvent(const std::string& event, const std::string&) {
    if (event == "FirstStar") FirstStar();
    else if (event == "SecondStar") SecondStar();
    else if (event == "AnimEnd") AnimEnd();
    else if (event == "MoreStarAnim") MoreStarAnim();
    else if (event == "OnePlayAnim") OnePlayAnim();
}

void PrimiumTicket::CheckStarCount() {
    // Redrawn before the trigger, so the meter first shows the state without the waiting stars.
    Settext();
    if (!PrimiumTicketSystem::GetInstance()) return;
    if (engine::Animator* a = GetStarAnim.get()) a->SetTrigger(TriggerFor(Waiting()));
}

void PrimiumTicket::Settext() {
    const PrimiumTicketSystem* pass = PrimiumTicketSystem::GetInstance();
    if (!pass) return;
    const bool waiting = pass->RewardsWaiting();
    if (auto* t = notice_txt.get()) t->SetTerm(waiting ? "PrimiumTicket_GetItem" : "Obtain_Stars");
    if (engine::GameObject* o = primium_effect.get()) o->SetActive(waiting);
    if (engine::GameObject* o = alram.get()) o->SetActive(waiting);
    // The shown level is also the number of stars it needs. At level 4 with 3 stars the text reads
    // "3 / 4" and the gauge is filled to 0.75.
    const int shown = pass->ShownLevel();
    MaxStarCount = shown;
    StarCount = pass->PRIMIUMTICKETSTAR();
    if (auto* t = Leveltxt.get()) t->SetText(std::to_string(shown));
    if (auto* t = starCounttxt.get()) t->SetText(std::to_string(StarCount) + " / " + std::to_string(MaxStarCount));
    // The casts avoid integer division, which would give 0 until the gauge is full, and a goal of
    // 0 gives an empty gauge instead of a division by zero.
    if (auto* img = GuageIMG.get())
        img->fillAmount = MaxStarCount > 0 ? static_cast<float>(StarCount) / static_cast<float>(MaxStarCount) : 0;
}

void PrimiumTicket::CalculateStar() {
    PrimiumTicketSystem* pass = PrimiumTicketSystem::GetInstance();
    // Redraws only when the season system reports that a star was moved.
    if (pass && pass->CalculateStar()) Settext();
}

void PrimiumTicket::FirstStar() {
    if (Waiting() <= 0) return;
    PlayClearStar();
    CalculateStar();
}

void PrimiumTicket::SecondStar() { FirstStar(); }

void PrimiumTicket::AnimEnd() {
    if (Waiting() <= 0) return;
    PlayClearStar();
    CalculateStar();
    // The count is read again after the move: with 3 waiting on entry, one goes in and Looping
    // starts for the other 2; with 1, no loop starts. looping_ keeps a repeated AnimEnd from
    // starting a second loop beside the first.
    if (Waiting() > 0 && !looping_) StartCoroutine(Looping());
}

void PrimiumTicket::MoreStarAnim() {
    if (Waiting() <= 0) return;
    CalculateStar();
    // Tells Looping that a play has delivered its star, so it raises the animator flag again on
    // its next pass if stars remain.
    PlayingAnim = true;
}

void PrimiumTicket::OnePlayAnim() {
    // Lets the animator go on to another play only while a star is waiting.
    if (engine::Animator* a = GetStarAnim.get()) a->SetBool("GetStarAnim_4", Waiting() > 0);
}

engine::Routine PrimiumTicket::Looping() {
    looping_ = true;
    PlayingAnim = true;
    // The loop moves no stars itself. It raises the animator flag once per PlayingAnim signal and
    // relies on the animation's events to bring the count down.
    while (Waiting() > 0) {
        if (PlayingAnim) {
            if (engine::Animator* a = GetStarAnim.get()) a->SetBool("GetStarAnim_4", true);
            PlayingAnim = false;
        }
        // Giving up the frame lets those events run; without it the count could not change and the
        // loop would not end.
        co_await engine::NextFrame();
    }
    // Lowered once nothing waits, so the flag does not ask for a further play.
    if (engine::Animator* a = GetStarAnim.get()) a->SetBool("GetStarAnim_4", false);
    looping_ = false;
}

}  // namespace game
