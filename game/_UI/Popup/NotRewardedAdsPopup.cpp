/*
 * Covers the wait for a rewarded advertisement and turns into a failure notice when LoadFail is
 * called. The requester is kept in one of two handles, for an advertisement button or the
 * roulette, and hears of a cancel through it. While open, the popup holds one count in the board's
 * popupSwapLocks. The flag locked_ records that this popup added that count, so that closing and
 * destruction together give it back once.
 */
#include "_UI/Popup/NotRewardedAdsPopup.h"

#include "_GamePlay/_Manager/BlockManager.h"
#include "_UI/Popup/PopupManager.h"
#include "_UI/Popup/RoulettePopup.h"
#include "_UI/RewardAdsButton.h"
#include "_UI/Popup/PopupFrame.h"
#include "engine/Templates.h"
#include "engine/ui/UiFactory.h"

namespace game {

using engine::ui::UiFactory;

void NotRewardedAdsPopup::Register() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& g) {
        PopupFrame f = PopupFrame::Build(g, {860, 640}, "");
        auto* p = g.AddComponent<NotRewardedAdsPopup>();
        engine::GameObject* panel = f.panel->gameObject();
        auto* t0 = UiFactory::Label(panel, "Text0", "", {760, 120}, {0, 130}, 42);
        t0->SetTerm("Loading");
        auto* t1 = UiFactory::Label(panel, "Text1", "", {760, 160}, {0, -10}, 36);
        p->localize_0 = t0;
        p->localize_1 = t1;
        p->CloseButton = f.closeButton->gameObject();
        auto* cancel = UiFactory::MakeButton(panel, "Cancel", "Cancel", {320, 110}, {0, -210}, true,
                                             {0.85f, 0.4f, 0.3f, 1});
        p->Bind(cancel, [p] { p->CancelShowReward(); }, true);
        p->Bind(f.closeButton, [p] { p->OffPopupSetting(); }, true);
    });
}

void NotRewardedAdsPopup::SetRequestAdsButton(RewardAdsButton* button) {
    if (button) requestAdsButton = button;
}

// The two requester handles are independent: setting one does not clear the other, and a cancel
// goes to each that is still alive.
void NotRewardedAdsPopup::SetRequestAdsButton(RoulettePopup* roulette) {
    if (roulette) requestRouletteButton = roulette;
}

void NotRewardedAdsPopup::OnPopupSetting() {
    // Told the failure before its first frame: the close button stays.
    if (engine::GameObject* c = CloseButton.get()) c->SetActive(isLoaded);
    if (BlockManager* b = BlockManager::GetInstance()) {
        ++b->popupSwapLocks;  // the board's count of popups over it
        // Set only when a board was there to count on, so Unlock never takes away a count that
        // this popup did not add.
        locked_ = true;
    }
}

void NotRewardedAdsPopup::LoadFail() {
    isLoaded = true;
    if (engine::GameObject* c = CloseButton.get()) c->SetActive(true);
    if (auto* t = localize_0.get()) t->SetTerm("NoReward_0");
    if (auto* t = localize_1.get()) t->SetTerm("NoReward_1");
}

namespace {
// One body serves both requester types; the call to CallRewardLoadingPop picks the overload from
// the pointer's type. That is why the variant without a requester casts its null to a definite
// type.
template <class Requester>
NotRewardedAdsPopup* Report(Requester* requester) {
    PopupManager* manager = PopupManager::GetInstance();
    engine::GameObject* g = manager ? manager->CallRewardLoadingPop(requester) : nullptr;
    auto* p = g ? g->GetComponent<NotRewardedAdsPopup>() : nullptr;
    if (p) p->LoadFail();
    return p;
}
}  // namespace

NotRewardedAdsPopup* NotRewardedAdsPopup::ReportFailure(RewardAdsButton* requester) { return Report(requester); }
NotRewardedAdsPopup* NotRewardedAdsPopup::ReportFailure(RoulettePopup* requester) { return Report(requester); }

void NotRewardedAdsPopup::CancelShowReward() {
    // The wait is cancelled before closing, because closing also calls CloseRewardPopup on the
    // same button.
    if (RewardAdsButton* b = requestAdsButton.get()) b->CancelReward();
    if (RoulettePopup* r = requestRouletteButton.get()) r->CancelReward();
    OffPopupSetting();
}

void NotRewardedAdsPopup::Unlock() {
    if (!locked_) return;
    locked_ = false;
    // The count is shared: with two popups over the board it drops from 2 to 1 and the other
    // popup's lock remains. The test above zero keeps it from going negative.
    if (BlockManager* b = BlockManager::GetInstance(); b && b->popupSwapLocks > 0) --b->popupSwapLocks;
}

void NotRewardedAdsPopup::OffPopupSetting() {
    // A second close request would otherwise tell the button again and restart the closing.
    if (IsClosing()) return;
    Unlock();
    if (RewardAdsButton* b = requestAdsButton.get()) b->CloseRewardPopup();
    CloseWith("");
}

// Covers a popup destroyed without being closed; after a normal close locked_ is already false and
// this does nothing.
void NotRewardedAdsPopup::OnDestroy() { Unlock(); }

}  // namespace game
