/*
 * Builds the roulette popup in code and runs its spins. The spin button, or the reward callback of
 * an advertisement, leads to StartSpin, which draws a slot, commits mark and prize through
 * RewardTransaction and starts the Spin coroutine. Spin turns the wheel object, hands the slot's
 * picture and amount to the prize display and waits until the prize is collected. isSpining is the
 * shared lock: Spin sets it, GetItemAnimaion_Off_End or CancelReward clears it, and meanwhile new
 * spins and closing are refused.
 */
#include "_UI/Popup/RoulettePopup.h"

#include "_Module/ADManager.h"
#include "_Module/FirebaseManager.h"
#include "_Module/SoundManager.h"
#include "_Small Function/PlayerData.h"
#include "_Small Function/RewardTransaction.h"
#include "_UI/Popup/AnimationGetItem.h"
#include "_UI/Popup/NotRewardedAdsPopup.h"
#include "_UI/Popup/PopupList.h"
#include "_UI/Popup/PopupManager.h"
#include "_UI/Popup/RouletteItemStatus.h"
#include "_UI/Popup/RouletteWheelView.h"
#include "_UI/RouletteStatus.h"
#include "engine/Animator.h"
#include "engine/DeviceInfo.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiStatePose.h"

namespace game {

using engine::GameObject;
using engine::Vec2;
using engine::ui::UiFactory;

// ---------------------------------------------------------------- template

namespace {

constexpr Vec2 kPanel{980, 1500};
constexpr float kWheelY = 170;
constexpr float kWheelSize = 780;

// The look and the draw weight of one slot. The weights below add up to 100, so each reads as a
// percentage: slot 6 with 25 comes up in a quarter of the draws, slot 3 with 4 in one of 25.
struct SlotLook {
    const char* sprite;
    const char* text;
    float weight;
};
// Slot 1 first; the amounts are what the slot pays (PrizeOf), written for the eye.
constexpr SlotLook kSlots[] = {
    {"booster:1", "1", 10},    {"reward:gold", "100", 20}, {"booster:4", "1", 4},  {"reward:gold", "150", 15},
    {"booster:3", "1", 8},     {"reward:gold", "50", 25},  {"booster:2", "1", 10}, {"reward:gold", "200", 8},
};

// An empty handle is passed over, so callers need not check whether the object still exists.
void Show(const engine::Handle<GameObject>& h, bool on) {
    if (GameObject* g = h.get()) g->SetActive(on);
}

// Every button made here gets the same place, 620 below the panel's middle (-1500 / 2 + 130), so
// two shown together would cover each other. Whoever shows one has to hide the others.
engine::ui::Button* Wide(GameObject* panel, const char* name, const char* term, engine::Color color) {
    return UiFactory::MakeButton(panel, name, term, {560, 140}, {0, -kPanel.y / 2 + 130}, true, color);
}

}  // namespace

void RoulettePopup::Register() {
    engine::Templates::Register(kTemplate, [](GameObject& g) {
        auto* rt = g.AddComponent<engine::ui::RectTransform>();
        rt->Stretch();
        UiFactory::Blocker(&g, "Dim");
        GameObject* panel = UiFactory::Panel(&g, "Panel", kPanel)->gameObject();
        UiFactory::Label(panel, "Title", "", {760, 110}, {0, kPanel.y / 2 - 80}, 60)->SetTerm("Roulette_Title");
        auto* p = g.AddComponent<RoulettePopup>();

        // The wheel, its slots round the rim and the pointer over its top.
        engine::ui::RectTransform* base = UiFactory::Node(panel, "RouletteBase", {kWheelSize, kWheelSize}, {0, kWheelY});
        auto* view = base->gameObject()->AddComponent<RouletteWheelView>();
        // The picture's name carries the slot count and the turn in tenths of a degree.
        // RouletteWheelView writes the same form later, so this first name must agree with it.
        auto* wheel = UiFactory::Picture(base->gameObject(), "Wheel", "reward:wheel:8:0", {kWheelSize, kWheelSize});
        wheel->raycastTarget = false;
        view->wheel = wheel;
        view->radius = kWheelSize * 0.32f;
        // One pass fills three lists, the view's slots, RouletteItems_Info and ItemList, so that
        // index k - 1 means slot k in each of them. The nodes get no position here;
        // RouletteWheelView places them on the rim.
        for (int k = 1; k <= 8; ++k) {
            const SlotLook& look = kSlots[k - 1];
            engine::ui::RectTransform* slot = UiFactory::Node(base->gameObject(), "Slot" + std::to_string(k), {150, 170});
            auto* status = slot->gameObject()->AddComponent<RouletteItemStatus>();
            auto* icon = UiFactory::Picture(slot->gameObject(), "Image", look.sprite, {110, 110}, {0, 20});
            icon->raycastTarget = false;
            status->mImage = icon;
            status->mText = UiFactory::Label(slot->gameObject(), "Text", look.text, {150, 50}, {0, -60}, 40,
                                             {0.25f, 0.12f, 0.05f, 1});
            view->slots.emplace_back(slot->gameObject());
            p->RouletteItems_Info.emplace_back(status);
            p->ItemList.push_back(look.weight);
        }
        UiFactory::Label(panel, "Pointer", "\u25BC", {120, 120}, {0, kWheelY + kWheelSize / 2 + 10}, 110,
                         {0.85f, 0.15f, 0.15f, 1});
        p->RouletteBase = base->gameObject();
        // The first key, with its steep start of 500, is kept for every spin, and so is the end
        // time of 4 seconds. The end value of 0 is only a placeholder that Spin replaces with the
        // target angle.
        p->SpinSpeedController = engine::AnimationCurve({{0, 0, 0, 500}, {4.0f, 0, 0, 0}});

        // The won prize, over the wheel.
        auto* display = UiFactory::Panel(panel, "GetItem", {420, 420}, {0, kWheelY}, {1, 0.96f, 0.82f, 0.97f}, 40);
        display->raycastTarget = false;
        auto* get = display->gameObject()->AddComponent<AnimationGetItem>();
        get->mImage = UiFactory::Picture(display->gameObject(), "Image", "reward:gold", {200, 200}, {0, 50});
        get->mText = UiFactory::Label(display->gameObject(), "Text", "", {300, 90}, {0, -120}, 72, {0.6f, 0.3f, 0.05f, 1});
        // The display gets the popup's root object, as it sits on a child node and its end events
        // are methods of the popup.
        get->ParentObject = &g;
        engine::ui::UiStatePose::Attach(*display->gameObject(), AnimationGetItem::kTimeline);
        display->gameObject()->SetActive(false);
        p->animationGetItem = get;
        auto* particle = UiFactory::Label(panel, "GetItemParticle", "\u2728", {200, 200}, {0, kWheelY + 260}, 120,
                                          {1, 0.85f, 0.2f, 1});
        particle->gameObject()->SetActive(false);
        p->getItemParticle = particle->gameObject();

        // The buttons, one shown at a time.
        auto* spin = Wide(panel, "SpinButton", "Roulette_Spin", {0.98f, 0.6f, 0.15f, 1});
        auto* ads = Wide(panel, "MoreAdsButton", "Roulette_AdSpin", {0.3f, 0.6f, 0.95f, 1});
        auto* offline = Wide(panel, "MoreNoAdsButton", "Roulette_Offline", {0.6f, 0.6f, 0.6f, 1});
        auto* collect = Wide(panel, "GetItemButton", "Collect", {0.36f, 0.72f, 0.32f, 1});
        auto* close = UiFactory::MakeButton(panel, "X_Button", "X", {96, 96}, {kPanel.x / 2 - 70, kPanel.y / 2 - 70},
                                            false, {0.85f, 0.3f, 0.25f, 1});
        p->SpinButton = spin->gameObject();
        p->MoreAdsButton = ads->gameObject();
        p->MoreNoAdsButton = offline->gameObject();
        p->GetItemButton = collect->gameObject();
        p->X_Button = close->gameObject();
        // Only the spin button is left showing, which is the state for an unused free spin.
        // CheckProgress relies on this and changes nothing in that case.
        for (auto* hidden : {ads, offline, collect}) hidden->gameObject()->SetActive(false);
        // The button handlers hold a handle instead of the pointer, so a press that arrives after
        // the popup is gone finds null and does nothing.
        engine::Handle<RoulettePopup> self(p);
        p->Bind(spin, [self] {
            if (RoulettePopup* s = self.get()) s->OnClickButtonSpin();
        });
        p->Bind(ads, [self] {
            if (RoulettePopup* s = self.get()) s->OnClickAdsOneMore();
        });
        p->Bind(collect, [self] {
            if (RoulettePopup* s = self.get()) s->OnClickGetItem();
        });
        p->Bind(close, [self] {
            if (RoulettePopup* s = self.get()) s->OffPopupSetting();
        });
        engine::ui::UiStatePose::Attach(g, "Popup", panel);
    });
}

// The popup is opened first and adjusted afterwards, because CheckProgress needs the buttons the
// template made. Without a PopupList the template's own name is used. The result is null when
// there is no manager or nothing was opened.
GameObject* RoulettePopup::OnClickRoulette(PopupManager* manager, bool isDailyRoulette) {
    if (!manager) return nullptr;
    const PopupList* list = PopupList::GetInstance();
    GameObject* g = manager->Open(list ? list->Popup_Roulette : std::string(kTemplate));
    if (auto* r = g ? g->GetComponent<RoulettePopup>() : nullptr) r->CheckProgress(isDailyRoulette);
    return g;
}

// ---------------------------------------------------------------- rules

int RoulettePopup::DrawSlot(const std::vector<float>& weights, float r) {
    for (size_t i = 0; i < weights.size(); ++i) {
        r -= weights[i];
        if (r < 0) return static_cast<int>(i) + 1;
    }
    // Reached when r equals the total, or when rounding leaves a small rest. An empty list gives
    // 0, which PrizeOf answers with no prize.
    return static_cast<int>(weights.size());
}

// EUseItem::NONE with an amount is what the slots with the gold picture pay. The amounts must
// match the texts in kSlots, because the prize display reads its number from the slot's label and
// not from here.
RewardItem RoulettePopup::PrizeOf(int slot) {
    switch (slot) {
        case 1: return {EUseItem::HAMMER, 1};
        case 2: return {EUseItem::NONE, 100};
        case 3: return {EUseItem::COLOR, 1};
        case 4: return {EUseItem::NONE, 150};
        case 5: return {EUseItem::BOMB, 1};
        case 6: return {EUseItem::NONE, 50};
        case 7: return {EUseItem::CROSS, 1};
        case 8: return {EUseItem::NONE, 200};
        default: return {EUseItem::NONE, 0};
    }
}

bool RoulettePopup::ClaimFreeSpin(PlayerData& p, const engine::DateTime& now) {
    if (p.IsDailyRoulette()) return false;
    p.SetIsDailyRoulette(true);
    // The free spin's time too: the lobby button compares the day of this time with today's,
    // and a stale time would hand out a free spin at every return to the lobby.
    RouletteStatus::StoreTime(p, now);
    return true;
}

// Works like ClaimFreeSpin but on its own flag, so the two spins are used up independently. Both
// store their time in the same place, and the later spin replaces the earlier one's.
bool RoulettePopup::ClaimAdSpin(PlayerData& p, const engine::DateTime& now) {
    if (p.IsAdsRoulette()) return false;
    p.SetIsAdsRoulette(true);
    RouletteStatus::StoreTime(p, now);  // the cool-down starts
    return true;
}

// ---------------------------------------------------------------- buttons

void RoulettePopup::OnPopupSetting() {
    OpenCommon(false);
    // Eight weights give 45 degrees. Spin aims with this value and RouletteWheelView divides 360
    // by its own slot count in the same way, so both lists must have the same length.
    deg = SlotAngle(static_cast<int>(ItemList.size()));
}

// With the free spin unused, the template's state already fits. Otherwise the spin button gives
// way to the advertisement button, or to the offline one when there is no connection. The
// connection is looked at once, at the call.
void RoulettePopup::CheckProgress(bool isDailyRoulette) {
    if (!isDailyRoulette) return;
    Show(SpinButton, false);
    const bool online = engine::DeviceInfo::internetReachable();
    Show(MoreAdsButton, online);
    Show(MoreNoAdsButton, !online);
}

void RoulettePopup::OnClickButtonSpin() {
    FirebaseManager::FirebaseLogEvent("Roulette_Daily");
    if (isSpining) return;
    // Hidden before the draw, so a second press cannot reach it. If the free spin turns out to be
    // used, CheckProgress puts the advertisement or offline button in its place.
    Show(SpinButton, false);
    if (!StartSpin(false)) CheckProgress(true);  // used already (another copy of the wheel)
}

void RoulettePopup::OnClickAdsOneMore() {
    if (isSpining) return;
    ADManager* ads = ADManager::GetInstance();
    if (!ads) return;
    engine::Handle<RoulettePopup> self(this);
    // The answer comes later, when the popup may be gone, so both callbacks go through the handle.
    ads->ShowReward(ERewardedKind::REWARD, [self] {
        if (RoulettePopup* r = self.get()) r->AdSpinRewarded();
    }, [self] { NotRewardedAdsPopup::ReportFailure(self.get()); });
}

void RoulettePopup::AdSpinRewarded() {
    FirebaseManager::FirebaseLogEvent("Roulette_reward");
    // Asked again although the button asked already, because the state can change between the
    // press and the callback.
    if (isSpining || IsClosing()) return;
    Show(MoreAdsButton, false);
    // Spin reads this flag at its end: after an advertisement spin it closes the popup instead of
    // offering one more.
    _ShowAdsSpin = true;
    StartSpin(true);
}

// Returns false only when the spin's mark was refused with player data present; then nothing turns
// and lastSlot_ keeps its value. Without player data nothing can be marked, yet the wheel still
// turns.
bool RoulettePopup::StartSpin(bool adSpin) {
    float total = 0;
    for (float w : ItemList) total += w;
    const int slot = DrawSlot(ItemList, engine::Random::Range(0.0f, total));
    const engine::DateTime now = engine::WallClock::Now();
    // The prize and the spin's mark are stored together before the wheel turns.
    const RewardItem prize = PrizeOf(slot);
    // The claim runs inside the payment and can veto it by returning false, so a used spin pays
    // nothing. A slot without a prize passes an empty list, which still lets the mark be set.
    const bool paid = RewardTransaction::Pay(
        [adSpin, now](PlayerData& p) { return adSpin ? ClaimAdSpin(p, now) : ClaimFreeSpin(p, now); },
        prize.intValue > 0 ? std::vector<RewardItem>{prize} : std::vector<RewardItem>{});
    if (!paid && PlayerData::GetInstance()) {
        engine::Log::Info("Roulette: the {} spin is used already", adSpin ? "advertisement" : "free");
        return false;
    }
    lastSlot_ = slot;
    StartCoroutine(Spin(slot));
    return true;
}

// ---------------------------------------------------------------- the spin

engine::Routine RoulettePopup::Spin(int slot) {
    isSpining = true;
    Show(X_Button, false);
    const int turns = engine::Random::Range(2, 4);
    // Stops the wheel at a random point of the slot, at least 5 degrees from either edge: 5 to 40
    // for a slot of 45. At 10 degrees or less that range would be empty or reversed, so the offset
    // is 0.
    const float offset = deg > 10 ? engine::Random::Range(5.0f, static_cast<float>(deg) - 5.0f) : 0.0f;
    // For slot 3 with two turns and an offset of 20 the wheel ends at 20 + 135 + 720 = 875
    // degrees. That puts the middle of slot 3 at 87.5, just beside the pointer at 90.
    const float angle = TargetAngle(deg, slot, turns, offset);
    const auto& keys = SpinSpeedController.keys();
    const engine::Keyframe first = keys.empty() ? engine::Keyframe{} : keys.front();
    const float end = keys.size() > 1 ? keys[1].time : 4.0f;
    SpinSpeedController = engine::AnimationCurve({first, {end, angle, 0, 0}});
    SoundManager* sound = SoundManager::GetInstance();
    if (sound) sound->Play(sound->RouletteSpin);
    GameObject* base = RouletteBase.get();
    for (float t = 0; t < end;) {
        t += engine::Time::deltaTime();
        if (base) base->SetLocalRotationZ(SpinSpeedController.Evaluate(t));
        co_await engine::NextFrame();
    }
    // The last frame's time usually overshoots the end, so the rotation is set once more at
    // exactly the end key.
    if (base) base->SetLocalRotationZ(SpinSpeedController.Evaluate(end));
    // An empty wheel draws slot 0, which has no entry in the list; the check keeps the index in
    // range.
    if (slot >= 1 && slot <= static_cast<int>(RouletteItems_Info.size()))
        if (RouletteItemStatus* s = RouletteItems_Info[slot - 1].get(); s && animationGetItem) {
            engine::ui::Image* img = s->GetImage();
            animationGetItem->ChangeItem(img && img->sprite ? img->sprite->id() : "", s->GetIntValue(),
                                         img ? img->gameObject()->GetComponent<engine::ui::RectTransform>() : nullptr);
        }
    if (sound) sound->Play(sound->RouletteItem);
    // Holds the coroutine until GetItemAnimaion_Off_End clears the flag. CancelReward clears it
    // too, but stops the coroutine first, so the lines below do not run then.
    co_await engine::WaitUntil([this] { return !isSpining; });
    // After the free spin an online player is offered the advertisement spin; otherwise the popup
    // closes. Closing works here only because the flag has just been cleared.
    if (!_ShowAdsSpin && engine::DeviceInfo::internetReachable()) {
        Show(GetItemButton, false);
        Show(MoreAdsButton, true);
    } else {
        OffPopupSetting();
    }
    co_await engine::NextFrame();
}

// Clearing the flag is what makes closing possible again: the stopped coroutine can no longer get
// there, and OffPopupSetting would go on refusing.
void RoulettePopup::CancelReward() {
    StopAllCoroutines();
    isSpining = false;
    Show(X_Button, true);
}

// ---------------------------------------------------------------- the prize display

void RoulettePopup::GetItemAnimationEnd() { Show(GetItemButton, true); }

// Pays nothing, as the prize was stored in StartSpin; it only refreshes the gold shown and sends
// the display away. The close button returns at once, but a press on it has no effect until
// GetItemAnimaion_Off_End runs.
void RoulettePopup::OnClickGetItem() {
    if (AnimationGetItem* get = animationGetItem.get())
        if (auto* a = get->gameObject()->GetComponent<engine::Animator>()) a->SetTrigger("Off");
    Show(GetItemButton, false);
    Show(X_Button, true);
    if (PopupManager* m = PopupManager::GetInstance()) m->GoldRefresh();
    Show(getItemParticle, true);
    if (SoundManager* sound = SoundManager::GetInstance()) sound->Play(sound->GetCoin);
}

// Ends the spin: with the flag cleared, the waiting coroutine goes on to the next offer or closes
// the popup.
void RoulettePopup::GetItemAnimaion_Off_End() {
    isSpining = false;
    if (AnimationGetItem* get = animationGetItem.get()) get->gameObject()->SetActive(false);
    Show(getItemParticle, false);
}

// The close button, the back key and the end of Spin all come through here, so this one check
// holds for each of them.
void RoulettePopup::OffPopupSetting() {
    if (isSpining) return;
    CloseCommon();
    CloseWith("Off");
}

}  // namespace game
