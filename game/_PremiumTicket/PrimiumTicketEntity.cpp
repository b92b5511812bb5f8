/*
 * Builds one level's row in the season popup and fills it from the season state. Build creates the
 * widgets, with the marks, claim buttons and markers hidden. SetTicketEntity then turns on what
 * applies and otherwise only hides the premium cover or an unclaimable button, so it counts on a
 * freshly built row. Later changes come through ChangeEntity, after a claim or when a level opens,
 * and BuyTicket, which lifts the cover.
 */
#include "_PremiumTicket/PrimiumTicketEntity.h"

#include "_PremiumTicket/ItemValue.h"
#include "_PremiumTicket/PrimiumTicketPopup.h"
#include "_PremiumTicket/PrimiumTicketSystem.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace game {

using engine::GameObject;
using engine::ui::UiFactory;

namespace {

constexpr float kSideX = 270;  // the free side left of the level, the premium side right of it

void Show(const engine::Handle<GameObject>& h, bool on) {
    if (GameObject* g = h.get()) g->SetActive(on);
}

}  // namespace

PrimiumTicketEntity* PrimiumTicketEntity::Build(GameObject* parent, PrimiumTicketPopup& popup) {
    engine::ui::RectTransform* node = UiFactory::Node(parent, "Row", {kWidth, kHeight});
    GameObject* g = node->gameObject();
    auto* e = g->AddComponent<PrimiumTicketEntity>();
    // The position in this list is the icon index that ShowReward looks up, so the order must
    // match PrimiumTicketSystem::IconIndex.
    for (int i = 0; i < 10; ++i) e->Item_IMG.push_back("reward:" + std::to_string(i));

    auto* effect = UiFactory::Panel(g, "Current", {kWidth, kHeight - 8}, {0, 0}, {1, 0.85f, 0.35f, 0.45f}, 24);
    effect->raycastTarget = false;
    effect->gameObject()->SetActive(false);
    e->primium_effect = effect->gameObject();
    // Smaller than the highlight made before it, so when that is on, a rim of 8 units shows at the
    // sides and 6 above and below.
    UiFactory::Panel(g, "Back", {kWidth - 16, kHeight - 20}, {0, 0}, {0.95f, 0.92f, 0.86f, 1}, 20)->raycastTarget =
        false;
    auto* badge = UiFactory::Picture(g, "LevelBadge", "map:star", {110, 110}, {0, 0});
    badge->raycastTarget = false;
    e->Leveltxt = UiFactory::Label(badge->gameObject(), "Level", "", {100, 60}, {0, -4}, 40, {0.3f, 0.15f, 0.05f, 1});

    // Builds either side with the same layout; only the position, the name and the track differ.
    // The received marks sit in a shared array, with premium at 0 and free at 1, an order that
    // SetTicketEntity and ChangeEntity also use.
    auto side = [&](Side& s, float x, const char* name, bool premium) {
        engine::ui::RectTransform* sn = UiFactory::Node(g, name, {340, kHeight - 24}, {x, 0});
        GameObject* sg = sn->gameObject();
        auto* frame = UiFactory::Panel(sg, "Frame", {330, kHeight - 34}, {0, 0}, {0.85f, 0.8f, 0.95f, 1}, 18);
        frame->raycastTarget = false;
        frame->gameObject()->SetActive(false);
        s.frame = frame->gameObject();
        for (int i = 0; i < 2; ++i) {
            // The two slots lie at x = -110 and -20, with each count at the same x below its icon.
            auto* img = UiFactory::Picture(sg, "Icon" + std::to_string(i), "", {80, 80}, {-110.0f + 90.0f * i, 12});
            img->raycastTarget = false;
            s.img[i] = img;
            s.txt[i] = UiFactory::Label(sg, "Count" + std::to_string(i), "", {110, 40}, {-110.0f + 90.0f * i, -48}, 30);
        }
        auto* btn = UiFactory::MakeButton(sg, "Claim", "Season_Claim", {130, 80}, {95, 0}, true);
        // The button and the received mark occupy the same spot, so both start hidden and the
        // season state decides which one appears.
        btn->gameObject()->SetActive(false);
        s.getBtn = btn->gameObject();
        // Only the track is passed here; the row number is not set until SetTicketEntity runs.
        popup.BindClaim(btn, premium);
        auto* mark = UiFactory::Label(sg, "Received", "", {130, 80}, {95, 0}, 30, {0.2f, 0.55f, 0.2f, 1});
        mark->SetTerm("Season_Received");
        mark->gameObject()->SetActive(false);
        e->receiveItemCheck[premium ? 0 : 1] = mark->gameObject();
    };
    side(e->free, -kSideX, "Free", false);
    side(e->primium, kSideX, "Premium", true);
    // Has the same size and position as the premium side and is made after it. Unlike the other
    // state widgets it starts visible, and stays so until the ticket is bought.
    auto* cover = UiFactory::Panel(g, "PremiumLock", {340, kHeight - 24}, {kSideX, 0}, {0.25f, 0.22f, 0.3f, 0.7f}, 18);
    UiFactory::Label(cover->gameObject(), "Label", "", {320, 60}, {0, 0}, 30, {1, 1, 1, 1})->SetTerm("Season_Locked");
    e->primium_LockObj = cover->gameObject();

    // The marker under the last completed level, and above row 0 before any level is done.
    auto* marker = UiFactory::Panel(g, "Progress", {kWidth - 40, 10}, {0, -kHeight / 2 + 2}, {0.95f, 0.45f, 0.15f, 1}, 5);
    marker->raycastTarget = false;
    marker->gameObject()->SetActive(false);
    e->Lockobj = marker->gameObject();
    auto* first = UiFactory::Panel(g, "ProgressStart", {kWidth - 40, 10}, {0, kHeight / 2 - 2}, {0.95f, 0.45f, 0.15f, 1}, 5);
    first->raycastTarget = false;
    first->gameObject()->SetActive(false);
    e->Lockobj_lv1 = first->gameObject();
    return e;
}

void PrimiumTicketEntity::SetTicketEntity(int _entitynum, bool _Isthislevelforlock, bool _isReceiveLevel_free,
                                          bool _isReceiveLevel_primium) {
    // Stored before the early return, because ChangeEntity needs it later to ask about this row.
    row = _entitynum;
    const PrimiumTicketSystem* pass = PrimiumTicketSystem::GetInstance();
    if (!pass) return;
    const int level = pass->LEVEL();
    // Rows count from 0 and levels from 1, so level 3 highlights row 2.
    if (row + 1 == level) Show(primium_effect, true);
    if (pass->ISBUYPRIMIUMTICKET()) Show(primium_LockObj, false);
    if (_Isthislevelforlock) Show(Lockobj, true);
    if (row == 0 && level == 1) Show(Lockobj_lv1, true);
    // The receive levels work as counts of claimed rows: a value of 3 marks rows 0, 1 and 2.
    if (row < pass->RECEIVELEVEL_PRIMIUM()) Show(receiveItemCheck[0], true);
    if (row < pass->RECEIVELEVEL_FREE()) Show(receiveItemCheck[1], true);
    // The flag only permits the question; the season system still decides whether the row is
    // claimable. The premium side also needs the ticket to have been bought.
    if (_isReceiveLevel_free) Show(free.getBtn, pass->IsClaimable(false, row));
    if (_isReceiveLevel_primium && pass->ISBUYPRIMIUMTICKET()) Show(primium.getBtn, pass->IsClaimable(true, row));
    if (auto* t = Leveltxt.get()) t->SetText(std::to_string(row + 1));
    // Both tracks share one index range in the season system, premium after free, so row 0 has its
    // premium reward at MAXLEVEL.
    ShowReward(primium, pass->Row(row + PrimiumTicketSystem::MAXLEVEL));
    ShowReward(free, pass->Row(row));
}

void PrimiumTicketEntity::ShowReward(Side& side, const ItemValue* value) {
    // A row without table data keeps its empty icons and counts.
    if (!value) return;
    auto place = [&](int i, const std::string& kind, int count) {
        if (i < 2) {
            // A kind of "None" shows the bare number, such as "50", where other kinds show "x50".
            if (auto* t = side.txt[i].get()) t->SetText(kind == "None" ? std::to_string(count) : "x" + std::to_string(count));
        }
        const int icon = PrimiumTicketSystem::IconIndex(kind);
        // Checked after the count is written, so a kind without a picture still shows its amount.
        // Entries past the second have no slot and end here too.
        if (i >= 2 || icon < 0 || icon >= static_cast<int>(Item_IMG.size())) return;  // no picture for it
        if (auto* img = side.img[i].get()) {
            img->SetSprite(Item_IMG[icon]);
            if (PrimiumTicketSystem::IsPair(kind)) img->gameObject()->SetLocalScale({kPairScale, kPairScale, kPairScale});
        }
    };
    // A single reward moves slot 0 from x = -110 to -60, between the two normal positions, and
    // hides slot 1. The frame stays off, as it is shown only for several rewards.
    if (value->itemCount <= 1) {
        // One reward, in the middle of its side.
        if (auto* img = side.img[0].get()) img->gameObject()->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({-60, 12});
        if (auto* t = side.txt[0].get()) t->gameObject()->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({-60, -48});
        if (auto* img = side.img[1].get()) img->gameObject()->SetActive(false);
        if (auto* t = side.txt[1].get()) t->gameObject()->SetActive(false);
        place(0, value->Item, value->Count);
        return;
    }
    Show(side.frame, true);
    for (int i = 0; i < value->itemCount; ++i) {
        if (i == 0) place(0, value->Item, value->Count);
        else if (i == 1) place(1, value->Item_1, value->Count_1);
        else place(i, value->Item, 0);
    }
}

void PrimiumTicketEntity::ChangeEntity(bool _isActive, bool _isPrimium) {
    Side& s = _isPrimium ? primium : free;
    // Inactive means the reward has been taken: the button gives way to the received mark in the
    // same spot.
    if (!_isActive) {
        Show(s.getBtn, false);
        Show(receiveItemCheck[_isPrimium ? 0 : 1], true);
        return;
    }
    const PrimiumTicketSystem* pass = PrimiumTicketSystem::GetInstance();
    // Being active is not enough to show the button; the season system is asked again, and without
    // one the button is hidden.
    Show(s.getBtn, pass && pass->IsClaimable(_isPrimium, row));
}

// Lifts the cover only; a premium claim button that was held back before the purchase appears
// through ChangeEntity.
void PrimiumTicketEntity::BuyTicket(int) { Show(primium_LockObj, false); }

}  // namespace game
