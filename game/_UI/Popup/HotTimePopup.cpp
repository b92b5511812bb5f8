/*
 * Builds the hot-time offer, draws its gold when it opens and pays it at most once. The claim
 * buttons hold only a kind and a multiplier; they come back to Pay with the final amount and later
 * close the popup through OffPopupSetting. pop_state blocks a second claim on this popup, while
 * the stored claim time blocks one from another popup. The wallet counter is registered with the
 * popup manager on opening and removed on closing.
 */
#include "_UI/Popup/HotTimePopup.h"

#include "_Module/SoundManager.h"
#include "_Small Function/PlayerData.h"
#include "_Small Function/RewardTransaction.h"
#include "_UI/Popup/HotTimeSystem.h"
#include "_UI/Popup/HotTime_GetButtonComp.h"
#include "_UI/Popup/PopupFrame.h"
#include "_UI/Popup/PopupManager.h"
#include "_UI/UserGold.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UiFactory.h"

namespace game {

using engine::GameObject;
using engine::Vec2;
using engine::ui::UiFactory;

namespace {

constexpr Vec2 kPanel{900, 1080};
constexpr float kAdTimes = 2;

// Makes a button and attaches the component that carries its claim rule. The listener keeps
// handles instead of raw pointers, so a click that outlives the popup or the component does
// nothing, and clicks during closing are dropped before the sound plays.
HotTime_GetButtonComp* ClaimButton(GameObject* panel, HotTimePopup* p, const char* name, GETBUTTONTYPE type,
                                   float times, Vec2 at, engine::Color color) {
    auto* b = UiFactory::MakeButton(panel, name, "", {380, 140}, at, false, color);
    auto* comp = b->gameObject()->AddComponent<HotTime_GetButtonComp>();
    comp->hotTime_pop = p;
    comp->type = type;
    comp->nTimes = times;
    comp->get_btn = b;
    engine::Handle<HotTime_GetButtonComp> h(comp);
    b->onClick.AddListener([h, self = engine::Handle<HotTimePopup>(p)] {
        HotTimePopup* pop = self.get();
        if (!pop || pop->IsClosing()) return;
        pop->OnButtonClick();
        if (HotTime_GetButtonComp* c = h.get()) c->OnClickGetButton();
    });
    return comp;
}

// Plays the popup clip as the offer's rule has it: only when the limited offer is not due.
void PopupClip() {
    SoundManager* sound = SoundManager::GetInstance();
    PopupManager* pm = PopupManager::GetInstance();
    if (sound && pm && !pm->CheckLimitedShopCondition(false)) sound->Play(sound->Popup);
}

}  // namespace

void HotTimePopup::Register() {
    engine::Templates::Register(kTemplate, [](GameObject& g) {
        PopupFrame f = PopupFrame::Build(g, kPanel, "HotTime_Title", false, kTimeline);
        f.panel->color = {1, 0.93f, 0.8f, 1};
        GameObject* panel = f.panel->gameObject();
        // A larger, warmer title than the usual one.
        f.title->fontSize = 72;
        f.title->color = {0.85f, 0.25f, 0.1f, 1};
        auto* titleRect = f.title->gameObject()->GetComponent<engine::ui::RectTransform>();
        titleRect->sizeDelta = {760, 120};
        titleRect->SetAnchoredPosition({0, kPanel.y / 2 - 90});
        UiFactory::Label(panel, "Text", "", {780, 90}, {0, kPanel.y / 2 - 200}, 40)->SetTerm("HotTime_Text");
        auto* p = g.AddComponent<HotTimePopup>();
        auto* wallet = UiFactory::Panel(panel, "Wallet", {300, 80}, {0, kPanel.y / 2 - 300}, {0.1f, 0.12f, 0.2f, 0.9f}, 40);
        UiFactory::Picture(wallet->gameObject(), "Coin", "reward:gold", {60, 60}, {-100, 0})->raycastTarget = false;
        auto* walletText = UiFactory::Label(wallet->gameObject(), "Gold", "", {200, 70}, {30, 0}, 40, {1, 0.88f, 0.35f, 1});
        auto* gold = walletText->gameObject()->AddComponent<UserGold>();
        gold->goldText = walletText;
        p->Gold = gold;
        UiFactory::Picture(panel, "RewardCoin", "reward:gold", {260, 260}, {0, 20})->raycastTarget = false;
        p->rewardGold_txt = UiFactory::Label(panel, "RewardGold", "", {400, 110}, {0, -170}, 84, {0.6f, 0.3f, 0.05f, 1});
        p->normal_gb = ClaimButton(panel, p, "NormalButton", GETBUTTONTYPE::NORMAL, 1, {-210, -kPanel.y / 2 + 120},
                                   {0.36f, 0.72f, 0.32f, 1});
        p->ad_gb = ClaimButton(panel, p, "AdButton", GETBUTTONTYPE::REWARDED_AD, kAdTimes, {210, -kPanel.y / 2 + 120},
                               {0.3f, 0.6f, 0.95f, 1});
        if (auto* t = p->normal_gb->gameObject()->FindChild("Label")->GetComponent<engine::ui::Text>())
            t->SetTerm("HotTime_Get");
        // The "2" shown in the label is written separately from kAdTimes, so the two must be
        // changed together or the button promises a different amount than it pays.
        if (auto* t = p->ad_gb->gameObject()->FindChild("Label")->GetComponent<engine::ui::Text>())
            t->SetTerm("HotTime_GetAd", {"2"});
        p->popup_ani = g.GetComponent<engine::Animator>();
    });
}

// openSound has to be cleared before OpenCommon, or the usual opening sound could play on top of
// PopupClip. The gold is drawn once per opening and kept in rewardGold, so the number shown is the
// one both buttons multiply: a draw of 150 pays 150 plain and 300 after the advertisement.
void HotTimePopup::OnPopupSetting() {
    openSound = false;  // the clip follows the offer's own rule
    OpenCommon(false);
    PopupClip();
    rewardGold = HotTimeSystem::DrawRandomRewardCoin();
    if (UserGold* g = Gold.get())
        if (PopupManager* pm = PopupManager::GetInstance()) pm->GoldAdd(g);
    if (engine::ui::Text* t = rewardGold_txt.get()) t->SetText(std::to_string(static_cast<int>(rewardGold)));
}

// Sets the state before paying, so this popup makes one attempt only, even when the payment is
// refused. The time and the window index are taken once, up front, so the check and the stored
// claim use the same moment.
bool HotTimePopup::Pay(int amount) {
    if (pop_state == HotTimePopupSTATE::GET_REWARD) return false;
    pop_state = HotTimePopupSTATE::GET_REWARD;
    const engine::DateTime now = engine::WallClock::Now();
    const int index = HotTimeSystem::currentHotTimeIndex;
    const bool paid = RewardTransaction::PayGold(
        [index, now](PlayerData&) {
            // The window found open by the queue check, still unclaimed (a second popup, or
            // one from an earlier run of the check, finds its claim stored).
            const HotTime* w = index == 1 ? &HotTimeSystem::hotTime_1 : index == 2 ? &HotTimeSystem::hotTime_2 : nullptr;
            // Returning false refuses the payment. Index 0 leaves w null and ends here, as does a
            // window claimed less than 24 hours ago.
            if (!w || !w->IsTodayCanGetHotTime(now)) return false;
            HotTimeSystem::SetLastGetDateTime(now);
            return true;
        },
        amount);
    // Coins are shown only for gold that was really paid.
    if (paid) RewardTransaction::ShowCoins(amount);
    return paid;
}

// Can be called again while closing, for instance by a button's wait ending late: the guard keeps
// the counter's removal and the sound from running twice. The counter leaves the manager before
// the closing starts.
void HotTimePopup::OffPopupSetting() {
    if (IsClosing()) return;
    if (UserGold* g = Gold.get())
        if (PopupManager* pm = PopupManager::GetInstance()) pm->GoldRemove(g);
    PopupClip();
    CloseCommon();
    CloseWith("Off");
}

void HotTimePopup::Update() { HandOverAtHalfClose(); }

}  // namespace game
