/*
 * Runs the login calendar from opening to payout and close. OnPopupSetting turns the stored day
 * into a slot, sets the covers and starts RewardSequence, which stamps today's slot and then sends
 * the reward pictures flying. _backKeyable holds back closing until the flight ends or the player
 * cuts it short, and _isGetCoin lets Grant run once, whichever path reaches it first.
 * OffPopupSetting only requests the close; Update carries it out when the coin animation is over.
 */
#include "_UI/Popup/WeeklyBonusPop.h"

#include <algorithm>

#include "_Module/SoundManager.h"
#include "_Small Function/PlayerData.h"
#include "_Small Function/RewardTransaction.h"
#include "_UI/Popup/GetCoinPopup.h"
#include "_UI/Popup/WeeklyBonusChecker.h"
#include "_UI/Popup/WeeklyGetItem.h"
#include "engine/Animator.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Templates.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiStatePose.h"

namespace game {

using engine::GameObject;
using engine::Vec2;
using engine::ui::UiFactory;

// ---------------------------------------------------------------- template

namespace {

constexpr Vec2 kPanel{980, 1400};
constexpr Vec2 kSlot{270, 300};

// NONE stands for gold throughout the calendar, as a reward that is no booster.
std::string SpriteOf(EUseItem kind) {
    return kind == EUseItem::NONE ? "reward:gold" : "booster:" + std::to_string(static_cast<int>(kind));
}

// Gold shows its bare amount and boosters a count: 100 gold reads "100", one hammer reads "x1".
std::string AmountText(const RewardItem& r) {
    return r.useItem == EUseItem::NONE ? std::to_string(r.intValue) : "x" + std::to_string(r.intValue);
}

// The position of `node` in the space of `ancestor` (nodes anchored at their parents' centres).
Vec2 PositionIn(const GameObject* ancestor, GameObject* node) {
    // Adds up the offsets from the node to just below the ancestor. The icon of day 2 sits at (0,
    // -10) in a slot at (0, 330), which gives (0, 320) in the panel. Scale and rotation are not
    // taken into account.
    Vec2 p{0, 0};
    for (GameObject* g = node; g && g != ancestor; g = g->parent())
        if (auto* rt = g->GetComponent<engine::ui::RectTransform>()) p = p + rt->anchoredPosition();
    return p;
}

// A slot: its frame, "Day n", the reward's picture and amount (AddReward), and over them the
// cover that stamps it (AddCover).
GameObject* MakeSlot(GameObject* panel, int day, Vec2 size, Vec2 at) {
    auto* slot = UiFactory::Panel(panel, "Day" + std::to_string(day), size, at, {1, 0.97f, 0.88f, 1}, 28);
    GameObject* g = slot->gameObject();
    UiFactory::Label(g, "Title", "", {size.x - 20, 60}, {0, size.y / 2 - 40}, 38)
        ->SetTerm("WeeklyBonus_Day", {std::to_string(day)});
    return g;
}

void AddReward(GameObject* slot, WeeklyBonusPop* p, const RewardItem& r, Vec2 at, bool dayPicture) {
    auto* icon = UiFactory::Picture(slot, "Icon", SpriteOf(r.useItem), {120, 120}, at);
    icon->raycastTarget = false;
    UiFactory::Label(slot, "Amount", AmountText(r), {200, 56}, at + Vec2{0, -90}, 40);
    // The six ordinary days and the three last-day rewards keep separate picture lists, since the
    // flights look up their start by slot in one and by reward index in the other.
    if (dayPicture) p->_DailySprite.emplace_back(icon);
    else p->LastDayRewardSprite.emplace_back(icon);
}

// Covers have to be added in day order, because opening, stamping and collecting all index
// DailyBonusItem_Cover by slot.
void AddCover(GameObject* slot, WeeklyBonusPop* p, Vec2 size) {
    auto* cover = UiFactory::Panel(slot, "Cover", size, {0, 0}, {0.3f, 0.7f, 0.35f, 0.82f}, 28);
    cover->raycastTarget = false;
    UiFactory::Label(cover->gameObject(), "Check", "\u2713", {size.x, size.y}, {0, 0}, 150, {1, 1, 1, 1});
    engine::ui::UiStatePose::Attach(*cover->gameObject(), WeeklyBonusPop::kCoverTimeline);
    cover->gameObject()->AddComponent<WeeklyBonusChecker>()->weeklyBonusPop = p;
    p->DailyBonusItem_Cover.emplace_back(cover->gameObject()->GetComponent<engine::Animator>());
}

WeeklyGetItem* MakeFlyer(GameObject* panel, GameObject* popup, const std::string& name, Vec2 at) {
    engine::ui::RectTransform* node = UiFactory::Node(panel, name, {240, 300}, at);
    auto* item = node->gameObject()->AddComponent<WeeklyGetItem>();
    auto* img = UiFactory::Picture(node->gameObject(), "Image", "reward:gold", {200, 200});
    img->raycastTarget = false;
    item->_mImage = img;
    item->_mText = UiFactory::Label(node->gameObject(), "Text", "", {240, 70}, {0, -130}, 54, {0.6f, 0.3f, 0.05f, 1});
    item->ParentPop = popup;
    // A flyer stays inactive until RewardSequence sends it off; Grant later uses this to tell
    // whether it was ever shown.
    node->gameObject()->SetActive(false);
    return item;
}

}  // namespace

void WeeklyBonusPop::Register() {
    WeeklyGetItem::Register();
    engine::Templates::Register(kTemplate, [](GameObject& g) {
        auto* rt = g.AddComponent<engine::ui::RectTransform>();
        rt->Stretch();
        UiFactory::Blocker(&g, "Dim");
        GameObject* panel = UiFactory::Panel(&g, "Panel", kPanel)->gameObject();
        UiFactory::Label(panel, "Title", "", {760, 110}, {0, kPanel.y / 2 - 80}, 60)->SetTerm("WeeklyBonus_Title");
        auto* close = UiFactory::MakeButton(panel, "CloseButton", "X", {96, 96}, {kPanel.x / 2 - 70, kPanel.y / 2 - 70},
                                            false, {0.85f, 0.3f, 0.25f, 1});
        auto* p = g.AddComponent<WeeklyBonusPop>();
        // RewardSequence indexes this list by the integer value of the reward's kind, so its order
        // must follow EUseItem.
        p->_RewardItemSpriteList = {SpriteOf(EUseItem::NONE), SpriteOf(EUseItem::HAMMER), SpriteOf(EUseItem::CROSS),
                                    SpriteOf(EUseItem::BOMB), SpriteOf(EUseItem::COLOR)};
        p->_DailyBonusCount = {{EUseItem::NONE, 100}, {EUseItem::HAMMER, 1}, {EUseItem::NONE, 200},
                               {EUseItem::CROSS, 1},  {EUseItem::NONE, 300},  {EUseItem::BOMB, 1},
                               {EUseItem::NONE, 0}};  // the last day pays its own list
        p->LastDayRewardItem = {{EUseItem::NONE, 500}, {EUseItem::COLOR, 1}, {EUseItem::HAMMER, 2}};

        for (int i = 0; i < 6; ++i) {
            // Six days in two rows of three: day 1 at (-300, 330), day 5 (i = 4) at (0, 0), day 6
            // at (300, 0). Steps of 300 and 330 leave gaps of 30 between slots of 270 by 300, and
            // the 870-wide last slot spans three of them with their gaps.
            const Vec2 at{-300.0f + 300.0f * static_cast<float>(i % 3), 330.0f - 330.0f * static_cast<float>(i / 3)};
            GameObject* slot = MakeSlot(panel, i + 1, kSlot, at);
            AddReward(slot, p, p->_DailyBonusCount[static_cast<size_t>(i)], {0, -10}, true);
            AddCover(slot, p, kSlot);
        }
        GameObject* last = MakeSlot(panel, 7, {870, 300}, {0, -340});
        for (size_t i = 0; i < p->LastDayRewardItem.size(); ++i)
            AddReward(last, p, p->LastDayRewardItem[i], {-260.0f + 260.0f * static_cast<float>(i), -10}, false);
        AddCover(last, p, {870, 300});
        // The last slot's own picture (a flight start like the others) is the middle reward's.
        p->_DailySprite.push_back(p->LastDayRewardSprite[1]);

        p->getItem = MakeFlyer(panel, &g, "GetItem", {0, 20});
        for (size_t i = 0; i < p->LastDayRewardItem.size(); ++i)
            p->LastGetItem.emplace_back(
                MakeFlyer(panel, &g, "LastGetItem" + std::to_string(i), {-280.0f + 280.0f * static_cast<float>(i), 20}));

        auto* confirm = UiFactory::MakeButton(panel, "ConfirmButton", "Collect", {420, 130}, {0, -kPanel.y / 2 + 100},
                                              true, {0.98f, 0.6f, 0.15f, 1});
        p->ConfirmButton = confirm->gameObject();
        // The button callbacks hold a handle instead of the raw pointer and do nothing when it
        // yields no popup.
        engine::Handle<WeeklyBonusPop> self(p);
        p->Bind(confirm, [self] {
            if (WeeklyBonusPop* s = self.get()) s->GetCoinButton();
        });
        p->Bind(close, [self] {
            if (WeeklyBonusPop* s = self.get()) s->OffPopupSetting();
        });
        engine::ui::UiStatePose::Attach(g, kTimeline, panel);
    });
}

// Turns the stored day into a valid slot. With seven days, 3 stays 3, while 7 or -1 is logged and
// becomes 0. Grant applies the same mapping, so a bad stored value shown as day 1 is also paid as
// day 1.
int WeeklyBonusPop::SlotOf(int storedIndex, int dayCount) {
    if (storedIndex >= 0 && storedIndex < dayCount) return storedIndex;
    if (storedIndex != 0) engine::Log::Warn("WeeklyXDay {} is no day of the calendar: day 1 is shown", storedIndex);
    return 0;
}

// The last day returns its whole list, not the zero-gold entry that fills its place in
// _DailyBonusCount. Other days give one reward, and a slot out of range gives none.
std::vector<RewardItem> WeeklyBonusPop::TodaysReward() const {
    if (IsLastDay()) return LastDayRewardItem;
    if (_xDay >= 0 && _xDay < static_cast<int>(_DailyBonusCount.size())) return {_DailyBonusCount[_xDay]};
    return {};
}

// ---------------------------------------------------------------- opening and the reward sequence

void WeeklyBonusPop::OnPopupSetting() {
    OpenCommon(false);
    const PlayerData* player = PlayerData::GetInstance();
    const int x = SlotOf(player ? player->WeeklyXDay() : 0, DayCount());
    // Slots before today's are marked as stamped, today's and later ones as clear: with x = 2,
    // slots 0 and 1 get "On" and the rest "Off".
    for (int i = 0; i < DayCount(); ++i)
        if (engine::Animator* a = DailyBonusItem_Cover[i].get()) a->SetTrigger(i < x ? "On" : "Off");
    _xDay = x;
    // The calendar moves on to the next slot when today's reward is paid, in the same step.
    if (engine::GameObject* ads = AdsButton.get()) ads->SetActive(false);
    GetDailyBonus();
}

void WeeklyBonusPop::GetDailyBonus() {
    // A second call while the sequence still runs must not stamp and fly the reward twice.
    if (sequence_ && IsRoutineRunning(sequence_)) return;
    sequence_ = StartCoroutine(RewardSequence());
}

engine::Routine WeeklyBonusPop::RewardSequence() {
    if (_xDay < DayCount())
        if (engine::Animator* cover = DailyBonusItem_Cover[_xDay].get()) {
            // OnPopupSetting set "Off" on this same animator; left pending, it would compete with
            // "DDay".
            cover->ResetTrigger("Off");  // today's slot was cleared at the opening
            cover->SetTrigger("DDay");
        }
    // Nothing flies until _isChecking is set, so the stamp comes first. The cover's
    // WeeklyBonusChecker passes the animation's event to the popup for this.
    co_await engine::WaitUntil([this] { return _isChecking; });
    SoundManager* sound = SoundManager::GetInstance();
    if (IsLastDay()) {
        for (size_t i = 0; i < LastGetItem.size() && i < LastDayRewardItem.size(); ++i) {
            WeeklyGetItem* item = LastGetItem[i].get();
            if (!item) continue;
            item->gameObject()->SetActive(true);
            if (sound) sound->Play(sound->DailyBonus);
            const RewardItem& r = LastDayRewardItem[i];
            // The start is worked out in the space of the flyer's parent, where the flyer itself
            // is placed. Without a source picture the flight begins at its own end point.
            const Vec2 from = i < LastDayRewardSprite.size() && LastDayRewardSprite[i]
                                  ? PositionIn(item->gameObject()->parent(), LastDayRewardSprite[i]->gameObject())
                                  : item->endPoint();
            const int kind = static_cast<int>(r.useItem);
            item->StartMove(kind >= 0 && kind < static_cast<int>(_RewardItemSpriteList.size()) ? _RewardItemSpriteList[kind] : "",
                            r.intValue, from, r.useItem == EUseItem::COLOR ? 1.1f : 1.0f);
        }
    } else if (WeeklyGetItem* item = getItem.get(); item && _xDay < static_cast<int>(_DailyBonusCount.size())) {
        item->gameObject()->SetActive(true);
        if (sound) sound->Play(sound->DailyBonus);
        const RewardItem& r = _DailyBonusCount[_xDay];
        const Vec2 from = _xDay < static_cast<int>(_DailySprite.size()) && _DailySprite[_xDay]
                              ? PositionIn(item->gameObject()->parent(), _DailySprite[_xDay]->gameObject())
                              : item->endPoint();
        const int kind = static_cast<int>(r.useItem);
        // A kind outside the sprite list flies with an empty sprite name instead of reading past
        // the end.
        item->StartMove(kind >= 0 && kind < static_cast<int>(_RewardItemSpriteList.size()) ? _RewardItemSpriteList[kind] : "",
                        r.intValue, from, 1.0f);
    }
    // Ends once AnimationEnd or GetReward sets the flag. An early press of the collect button
    // stops this coroutine instead of letting it run on.
    co_await engine::WaitUntil([this] { return _backKeyable; });
    co_await engine::NextFrame();
}

void WeeklyBonusPop::AnimationEnd() {
    // Set before the call, so that GetCoinButton takes this for a finished flight and skips its
    // branch for stopping one.
    _backKeyable = true;
    GetCoinButton();
}

// Unlocks closing and brings up the collect button without paying; the payout then comes from that
// button or from closing the popup.
void WeeklyBonusPop::GetReward() {
    _backKeyable = true;
    if (engine::GameObject* ads = AdsButton.get()) ads->SetActive(false);
    if (engine::GameObject* confirm = ConfirmButton.get()) confirm->SetActive(true);
}

// ---------------------------------------------------------------- collecting

void WeeklyBonusPop::GetCoinButton() {
    if (!_backKeyable) {
        // Pressed during the flight: the flight and the sequence stop where they are.
        _backKeyable = true;
        if (_xDay < DayCount())
            if (engine::Animator* cover = DailyBonusItem_Cover[_xDay].get())
                if (auto* img = cover->gameObject()->GetComponent<engine::ui::Image>()) img->color = {0, 0, 0, 0};
        if (WeeklyGetItem* item = getItem.get()) item->StopAllCoroutines();
        // This has to come before CloseLater is started below, or the delayed close would be
        // stopped too.
        StopAllCoroutines();
        // Forgets the stopped sequence, so GetDailyBonus no longer takes it for a running one.
        sequence_ = 0;
    }
    // AnimationEnd and the button can both arrive here, and the popup may also have paid while
    // closing; only the first gets through.
    if (_isGetCoin) return;
    _isGetCoin = true;
    Grant();
    if (engine::GameObject* confirm = ConfirmButton.get()) confirm->SetActive(false);
    StartCoroutine(CloseLater());
}

engine::Routine WeeklyBonusPop::CloseLater() {
    co_await engine::WaitForSeconds(kCloseDelay);
    // _backKeyable and _isGetCoin are both set by now, so this call goes straight to closing
    // without paying again.
    OffPopupSetting();
    co_await engine::NextFrame();
}

void WeeklyBonusPop::Grant() {
    const int shown = _xDay;
    const int days = DayCount();
    const std::vector<RewardItem> reward = TodaysReward();
    // The day check and the move to the next day sit in the callback given to Pay together with
    // the reward. If slot 2 is shown and stored, the stored day becomes 3; another attempt for
    // slot 2 then finds 3 and is refused.
    const bool paid = RewardTransaction::Pay(
        [shown, days](PlayerData& p) {
            // Paid already (another copy, or the stored slot moved on): nothing is due.
            if (SlotOf(p.WeeklyXDay(), days) != shown) return false;
            // After slot 6 of seven, 6 + 1 < 7 fails and the calendar starts again at 0.
            p.SetWeeklyXDay(shown + 1 < days ? shown + 1 : 0);
            return true;
        },
        reward);
    // An unpaid day skips every reward effect below, but the callers still go on to close the
    // popup.
    if (!paid) {
        engine::Log::Info("Login calendar: day {} is paid already", shown + 1);
        return;
    }
    for (size_t i = 0; i < reward.size(); ++i) {
        const RewardItem& r = reward[i];
        if (r.useItem == EUseItem::NONE) {
            // The coins fly off the reward's picture to the gold counter.
            WeeklyGetItem* flown = IsLastDay() ? (i < LastGetItem.size() ? LastGetItem[i].get() : nullptr) : getItem.get();
            // When the button is pressed before the flyer appeared, no coins fly from it, yet
            // ShowCoins below still runs. The coins are created before getItem is hidden, because
            // on ordinary days both are the same object.
            if (flown && flown->gameObject()->activeInHierarchy()) flown->CoinCreate();
            if (WeeklyGetItem* item = getItem.get()) item->gameObject()->SetActive(false);
            RewardTransaction::ShowCoins(r.intValue);
        } else if (!IsLastDay()) {
            if (WeeklyGetItem* item = getItem.get()) item->ItemClose(kItemClose);
        }
    }
    // The last day's boosters were passed over in the loop above; here all its flyers still active
    // close together, the gold one included.
    if (IsLastDay())
        for (const auto& h : LastGetItem)
            if (WeeklyGetItem* item = h.get(); item && item->gameObject()->activeSelf()) item->ItemClose(kItemClose);
}

// ---------------------------------------------------------------- closing

void WeeklyBonusPop::OffPopupSetting() {
    // Refused while the reward is still on its way, and also once a close is under way or waiting
    // in Update.
    if (!_backKeyable || IsClosing() || closePending_) return;
    // Closing without collecting still pays, for instance after GetReward has only offered the
    // button.
    if (!_isGetCoin) {
        _isGetCoin = true;
        Grant();
    }
    CloseCommon();
    closePending_ = true;
}

void WeeklyBonusPop::Update() {
    if (closePending_) {
        // The coin animation plays out first; then the close runs to its half and the next
        // start-up popup comes in.
        for (GetCoinPopup* coin : engine::Runtime::Get().FindObjectsOfType<GetCoinPopup>())
            if (auto* a = coin->gameObject()->GetComponent<engine::Animator>(); a && a->normalizedTime() < 1) return;
        // Cleared first so that CloseWith is called once for each request.
        closePending_ = false;
        CloseWith("Off");
    }
    HandOverAtHalfClose();
}

}  // namespace game
