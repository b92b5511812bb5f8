/*
 * Builds the season popup as a template and runs it from opening to closing. Register lays out the
 * widgets and stores handles to them; OnPopupSetting reads the season pass, fills the header and
 * adds one row per level. A press on a row's button goes through BindClaim to GetItem, where the
 * pass decides and pays, and only then are the claimed row, the row after it and the reward panel
 * updated. Stars, levels and received rows belong to the pass; the popup just copies the two
 * numbers it prints.
 */
#include "_PremiumTicket/PrimiumTicketPopup.h"

#include <algorithm>

#include "_Module/SoundManager.h"
#include "_PremiumTicket/LockAnimController.h"
#include "_PremiumTicket/PrimiumTicket.h"
#include "_PremiumTicket/PrimiumTicketEntity.h"
#include "_UI/Popup/PopupFrame.h"
#include "_UI/Popup/PopupManager.h"
#include "_UI/UserGold.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiStatePose.h"

namespace game {

using engine::GameObject;
using engine::ui::UiFactory;

namespace {

constexpr float kPanelW = 1000, kPanelH = 1780;
// The list starts 420 below the panel's upper edge, so it spans 470 down to -810 and leaves 80
// units above the lower edge at -890. About seven and a half rows of 170 fit in it at once.
constexpr float kListH = 1280;

void Show(const engine::Handle<GameObject>& h, bool on) {
    if (GameObject* g = h.get()) g->SetActive(on);
}

// Takes a function instead of a clip because the clips are members of the sound manager: the
// function runs only when a manager exists, so a call without one is silent.
template <class F>
void WithSound(F clip) {
    if (SoundManager* s = SoundManager::GetInstance()) s->Play(clip(*s));
}

}  // namespace

// Every received row moves the list down by 1/25. With 10 free and 4 premium rows received the
// result is 1 - 4/25 = 0.84 while the premium track is open, and 1 - 10/25 = 0.6 while it is
// closed.
float PrimiumTicketPopup::ScrollFor(int receiveFree, int receivePremium, bool premiumOpen) {
    if (receiveFree == 0) return 1;
    // With both tracks in play the one that lags behind decides, so its next unclaimed row is not
    // scrolled past.
    const int r = premiumOpen ? std::min(receiveFree, receivePremium) : receiveFree;
    return 1.0f - static_cast<float>(r) / static_cast<float>(Scrollveiwstandard);
}

// ---------------------------------------------------------------- template

void PrimiumTicketPopup::Register() {
    engine::Templates::Register(kTemplate, [](GameObject& g) {
        PopupFrame f = PopupFrame::Build(g, {kPanelW, kPanelH}, "Season_Title");
        auto* p = g.AddComponent<PrimiumTicketPopup>();
        GameObject* panel = f.panel->gameObject();
        // Heights below are written as distances down from the panel's upper edge, which lies at
        // 890 measured from its centre.
        const float top = kPanelH / 2;

        p->remainDaytxt = UiFactory::Label(panel, "RemainDay", "", {700, 60}, {-60, top - 170}, 38);
        auto* gold = UiFactory::Label(panel, "Gold", "", {240, 60}, {360, top - 170}, 38, {0.6f, 0.4f, 0.05f, 1});
        auto* counter = gold->gameObject()->AddComponent<UserGold>();
        counter->goldText = gold;
        p->userGold = counter;

        auto* badge = UiFactory::Picture(panel, "LevelBadge", "map:star", {130, 130}, {-400, top - 270});
        badge->raycastTarget = false;
        p->Leveltxt = UiFactory::Label(badge->gameObject(), "Level", "", {110, 70}, {0, -4}, 46, {0.3f, 0.15f, 0.05f, 1});
        UiFactory::Panel(panel, "GaugeBack", {480, 40}, {-80, top - 260}, {0.3f, 0.28f, 0.35f, 1}, 20)->raycastTarget =
            false;
        // Same size and place as GaugeBack, so the part that fillAmount leaves out shows the dark
        // bar behind it.
        p->GuageIMG = UiFactory::Panel(panel, "Gauge", {480, 40}, {-80, top - 260}, {1, 0.8f, 0.25f, 1}, 20);
        p->starCounttxt = UiFactory::Label(panel, "Stars", "", {480, 50}, {-80, top - 310}, 34);

        auto* buy = UiFactory::MakeButton(panel, "BuyButton", "", {250, 110}, {340, top - 280}, false, {0.55f, 0.35f, 0.8f, 1});
        // Both labels sit on the same spot of the button; OnPopupSetting shows exactly one of
        // them, depending on whether the premium track is open.
        auto* closed = UiFactory::Label(buy->gameObject(), "Closed", "", {240, 100}, {0, 0}, 32, {1, 1, 1, 1});
        closed->SetTerm("Season_PremiumClosed");
        auto* open = UiFactory::Label(buy->gameObject(), "Open", "", {240, 100}, {0, 0}, 32, {1, 1, 1, 1});
        open->SetTerm("Season_PremiumOpen");
        p->Buy_btn = buy;
        p->buy_btn_OnOff = {closed->gameObject(), open->gameObject()};

        UiFactory::Label(panel, "FreeHeading", "", {340, 60}, {-270, top - 390}, 36)->SetTerm("Season_Free");
        UiFactory::Label(panel, "PremiumHeading", "", {340, 60}, {270, top - 390}, 36)->SetTerm("Season_Premium");

        // 30 rows of 170 make 5100. The height is fixed here, before the table is read, and it
        // fits because the popup builds rows only when the pass has its full table.
        const float rowsH = PrimiumTicketEntity::kHeight * PrimiumTicketSystem::MAXLEVEL;
        engine::ui::ScrollRect* list =
            UiFactory::MakeScrollView(panel, "Levels", {PrimiumTicketEntity::kWidth + 40, kListH},
                                      {PrimiumTicketEntity::kWidth + 40, rowsH}, {0, top - 420 - kListH / 2});
        p->contentPos = list;
        p->trSlotParent = list->content->gameObject();

        // What a claim paid, shown for a moment over the list.
        auto* got = UiFactory::Panel(panel, "GetItem", {420, 300}, {0, 0}, {0.15f, 0.12f, 0.25f, 0.92f}, 36);
        // The panel lies over the middle of the list, so it must not catch presses meant for the
        // rows beneath it.
        got->raycastTarget = false;
        p->IMG = UiFactory::Picture(got->gameObject(), "Picture", "", {160, 160}, {0, 40});
        p->IMG->raycastTarget = false;
        p->getItemText = UiFactory::Label(got->gameObject(), "Amount", "", {380, 70}, {0, -95}, 48, {1, 0.9f, 0.5f, 1});
        // When the pose cannot be attached the handle stays empty, and ShowPaid then skips the
        // animation without failing.
        if (engine::ui::UiStatePose::Attach(*got->gameObject(), "SeasonGetItem"))
            p->GetItemAnim = got->gameObject()->GetComponent<engine::Animator>();

        auto* unlock = UiFactory::Panel(panel, "LevelUp", {620, 160}, {0, 200}, {0.95f, 0.6f, 0.15f, 0.95f}, 40);
        unlock->raycastTarget = false;
        UiFactory::Label(unlock->gameObject(), "Label", "", {600, 120}, {0, 0}, 60, {1, 1, 1, 1})->SetTerm("Season_LevelUp");
        unlock->gameObject()->AddComponent<LockAnimController>()->primiumTicketPopup = p;
        if (engine::ui::UiStatePose::Attach(*unlock->gameObject(), "SeasonUnlock"))
            p->UnlockAnim = unlock->gameObject()->GetComponent<engine::Animator>();

        // Position i must agree with the reward kinds of PrimiumTicketSystem in both order and
        // spelling: ShowPaid finds the picture by comparing names, so "Cross" at place 7 gets
        // "reward:7". A kind added there needs an entry here as well.
        for (int i = 0; i < 10; ++i) p->itemValue.push_back({"", "reward:" + std::to_string(i)});
        const char* names[] = {"None",         "Hammer",     "Bomb",  "Color",        "Hammer+Bomb",
                               "Hammer+Color", "Bomb+Color", "Cross", "Hammer+Cross", "Cross+Color"};
        for (int i = 0; i < 10; ++i) p->itemValue[i].item_name = names[i];

        // The button callbacks hold a handle and not the raw pointer, so a press that arrives
        // after the popup is gone finds null and does nothing.
        engine::Handle<PrimiumTicketPopup> self(p);
        p->Bind(buy, [self] {
            if (PrimiumTicketPopup* s = self.get()) s->OpenShop();
        });
        if (f.closeButton)
            p->Bind(f.closeButton, [self] {
                if (PrimiumTicketPopup* s = self.get()) s->OffPopupSetting();
            }, true);
    });
}

// ---------------------------------------------------------------- opening

void PrimiumTicketPopup::OnPopupSetting() {
    openSound = false;
    OpenCommon(false, userGold.get());
    WithSound([](SoundManager& s) { return s.GetCoin; });
    PrimiumTicketSystem* pass = PrimiumTicketSystem::GetInstance();
    // Checked after OpenCommon, so OffPopupSetting closes a popup that has been opened. The return
    // is needed because the rows below rely on a complete table.
    if (!pass || !pass->IsOn()) {
        engine::Log::Warn("Season popup: the season pass is off; closing");
        OffPopupSetting();
        return;
    }
    if (auto* t = remainDaytxt.get()) t->SetTerm("After_Renewed_2", {std::to_string(pass->RemainDay)});
    // Level L takes L stars, so the level is also the gauge's full mark: level 8 with 6 stars
    // reads "6 / 8" and fills 0.75. A complete pass is shown as level 30 with 30 stars, a full
    // gauge.
    MaxStarCount = pass->ShownLevel();
    StarCount = pass->PRIMIUMTICKETSTAR();
    if (auto* t = Leveltxt.get()) t->SetText(std::to_string(MaxStarCount));
    if (auto* t = starCounttxt.get()) t->SetText(std::to_string(StarCount) + " / " + std::to_string(MaxStarCount));
    if (auto* img = GuageIMG.get())
        img->fillAmount = MaxStarCount > 0 ? static_cast<float>(StarCount) / static_cast<float>(MaxStarCount) : 0;
    const bool open = pass->ISBUYPRIMIUMTICKET();
    if (auto* b = Buy_btn.get()) b->interactable = !open;
    Show(buy_btn_OnOff[0], !open);
    Show(buy_btn_OnOff[1], open);

    // The map holds both tracks, 60 entries for 30 rows, hence the division by two in the loop.
    const int entries = static_cast<int>(pass->itemValues.size());
    engine::Log::Info("Season popup: {} table entries", entries);
    const int level = pass->LEVEL();
    const int rf = pass->RECEIVELEVEL_FREE(), rp = pass->RECEIVELEVEL_PRIMIUM();
    ticketEntityList.clear();
    if (GameObject* parent = trSlotParent.get()) {
        for (int n = 0; n < entries / 2; ++n) {
            PrimiumTicketEntity* row = PrimiumTicketEntity::Build(parent, *this);
            GameObject* rg = row->gameObject();
            rg->set_name("Level_" + std::to_string(n + 1));
            auto* rt = rg->GetComponent<engine::ui::RectTransform>();
            // Anchor and pivot at the top centre let row n hang 170 * n below the content's upper
            // edge: row 3 sits at -510.
            rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 1};
            rt->SetAnchoredPosition({0, -PrimiumTicketEntity::kHeight * static_cast<float>(n)});
            // Row n stands for level n + 1, which is the last completed one when the current level
            // is n + 2: at level 5 that is row 3. The complete level 31 would pick row 29 and is
            // left out. A receive level counts the rows already taken, so the row equal to it is
            // the next to claim.
            row->SetTicketEntity(n, level == n + 2 && level != PrimiumTicketSystem::kCompleteLevel, rf == n, rp == n);
            ticketEntityList.emplace_back(row);
        }
    }
    if (auto* s = contentPos.get()) s->SetVerticalNormalizedPosition(ScrollFor(rf, rp, open));
    if (pass->IsLevelup) StartCoroutine(LevelUpLater());
}

// Plays the banner after 0.3 seconds and then drops the flag. IsLevelup is a flag and not a count,
// so several levels completed between two openings give one banner.
engine::Routine PrimiumTicketPopup::LevelUpLater() {
    co_await engine::WaitForSeconds(0.3f);
    if (engine::Animator* a = UnlockAnim.get()) a->SetTrigger("IsLevelUp");
    if (PrimiumTicketSystem* pass = PrimiumTicketSystem::GetInstance()) pass->IsLevelup = false;
}

void PrimiumTicketPopup::UnlockSound() {
    WithSound([](SoundManager& s) { return s.SeasonPass_UnlockOpen; });
}

// ---------------------------------------------------------------- claims

void PrimiumTicketPopup::BindClaim(engine::ui::Button* button, bool premium) {
    // The row number is not captured: the pass always claims the next row of the track, so the
    // callback only needs to know which track it serves.
    engine::Handle<PrimiumTicketPopup> self(this);
    Bind(button, [self, premium] {
        if (PrimiumTicketPopup* s = self.get()) s->GetItem(premium);
    });
}

void PrimiumTicketPopup::GetItem(bool _Isprimium) {
    WithSound([](SoundManager& s) { return s.StarBoxGetItem; });
    PrimiumTicketSystem* pass = PrimiumTicketSystem::GetInstance();
    if (!pass) return;
    std::vector<PrimiumTicketSystem::Paid> paid;
    // The row comes from the pass, not from the pressed button, and the updates below follow it.
    // With free row 4 claimed, row 4 is marked received and row 5 is asked to offer its button.
    const int n = pass->GetItem(_Isprimium, &paid);
    if (n < 0) return;  // not claimable now: nothing paid, nothing changes
    if (n < static_cast<int>(ticketEntityList.size()))
        if (PrimiumTicketEntity* row = ticketEntityList[n].get()) row->ChangeEntity(false, _Isprimium);
    // Row 29 has no successor. For the others this is only an offer, since the next row tests the
    // claim rules itself: at level 6 row 4 can be claimed but row 5 cannot yet.
    if (n + 1 != PrimiumTicketSystem::MAXLEVEL && n + 1 < static_cast<int>(ticketEntityList.size()))
        if (PrimiumTicketEntity* next = ticketEntityList[n + 1].get()) next->ChangeEntity(true, _Isprimium);
    ShowPaid(paid);
}

// Display only: the pass has paid before this runs, so a missing widget or manager costs the
// player nothing.
void PrimiumTicketPopup::ShowPaid(const std::vector<PrimiumTicketSystem::Paid>& paid) {
    for (const PrimiumTicketSystem::Paid& p : paid) {
        if (p.gold) {
            // Gold: the coin animation (the gold is already paid).
            if (PopupManager* pm = PopupManager::GetInstance())
                if (GameObject* coin = pm->GetCoin(p.amount))
                    if (auto* a = coin->GetComponent<engine::Animator>()) a->SetTrigger("Normal");
            continue;
        }
        // Stays empty for a kind that is not in itemValue; the old sprite is then kept while the
        // amount is still updated.
        std::string picture;
        for (const AnimItemValue& v : itemValue)
            if (v.item_name == p.kind) picture = v.item_img;  // the last match wins
        if (auto* img = IMG.get(); img && !picture.empty()) img->SetSprite(picture);
        if (auto* t = getItemText.get()) t->SetText("x" + std::to_string(p.amount));
        if (engine::Animator* a = GetItemAnim.get()) a->SetTrigger(paid.size() < 2 ? "GetItemrAnim_1" : "GetItemrAnim_2");
    }
}

// Opens the shop and nothing more; the premium flag is not set here.
void PrimiumTicketPopup::OpenShop() {
    if (PopupManager* pm = PopupManager::GetInstance()) pm->OnClickShopCoinButton();
}

// ---------------------------------------------------------------- closing

void PrimiumTicketPopup::OffPopupSetting() {
    // Claims change what the meters have to report, so every meter found is refreshed on the way
    // out. The back key, the close button and the early exit for a pass that is off all come
    // through here.
    for (PrimiumTicket* meter : engine::Runtime::Get().FindObjectsOfType<PrimiumTicket>()) meter->Settext();
    WithSound([](SoundManager& s) { return s.PopupShop; });
    CloseCommon();
    CloseWith("Off");
}

}  // namespace game
