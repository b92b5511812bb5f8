/*
 * Pays and shows the result of a cleared stage, offers three bonus rewards and leads on to the
 * map, a replay or the next stage. GetStars settles the clear in one RewardTransaction, and the
 * bonus buttons add to it afterwards. Update drives two things: the booster's cool-down, whose
 * start is kept in PlayerData, and the way out, which LeaveButton begins and TryLoad finishes once
 * no review prompt is open. Several flags guard against double work: starsPaid_ for the clear,
 * GetButton and leaving_ for the leave buttons, and loaded_ for the scene change.
 */
#include "_UI/Popup/MissionClearPopup.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "05.Controllers/SavingAnim.h"
#include "07. Settings/StaticGameSettings.h"
#include "_PremiumTicket/PrimiumTicketSystem.h"
#include "_UI/City/GetStarManager.h"
#include "_GamePlay/GameUI.h"
#include "_GamePlay/StageManager.h"
#include "_GamePlay/_GameBlock/_Editor/EditorAutoModeControll.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "_Module/ADManager.h"
#include "_Module/DebugUtils.h"
#include "_Module/FirebaseManager.h"
#include "_Module/SoundManager.h"
#include "_Small Function/DailyClock.h"
#include "_Small Function/PlayerData.h"
#include "_Small Function/RewardTransaction.h"
#include "_UI/Popup/NativeAdController.h"
#include "_UI/Popup/NotRewardedAdsPopup.h"
#include "_UI/Popup/PopupFrame.h"
#include "_UI/Popup/PopupList.h"
#include "_UI/Popup/PopupManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Templates.h"
#include "engine/UrlOpener.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace game {

using engine::ui::UiFactory;
using DebugUtils = Korv_Tools::Utils::DEBUG::DebugUtils;

namespace {

const engine::Color kStarOn{1.0f, 0.8f, 0.2f, 1};
const engine::Color kStarOff{0.75f, 0.72f, 0.68f, 1};
const engine::Color kCover{0.2f, 0.2f, 0.2f, 0.55f};

// The start of the booster's cool-down; nothing (never set, or broken parts) = available.
std::optional<engine::DateTime> RewardTime(const PlayerData& p) {
    return DailyClock::StoredTime(p.RewardYear(), p.RewardMonth(), p.RewardDay(), p.RewardHour(), p.RewardMinute(),
                                  p.RewardSecond());
}

// Seconds of the cool-down left at `now`: 0 when it was never started.
float CoolLeft(const PlayerData& p, const engine::DateTime& now, float coolTime) {
    const std::optional<engine::DateTime> since = RewardTime(p);
    if (!since) return 0;
    // With a cool-down of 600 s and 200 s gone since the start, 400 are left; after 600 s or more
    // the result is held at 0.
    return std::max(0.0f, coolTime - static_cast<float>(DailyClock::SecondsSince(*since, now)));
}

void SetRewardTime(PlayerData& p, const engine::DateTime& t) {
    engine::PlayerPrefs::Batch batch;  // the six parts reach the disk together
    p.SetRewardYear(t.year);
    p.SetRewardMonth(t.month);
    p.SetRewardDay(t.day);
    p.SetRewardHour(t.hour);
    p.SetRewardMinute(t.minute);
    p.SetRewardSecond(t.second);
}

// The clip is passed as a pointer to member, so callers need not fetch the manager themselves;
// without a manager nothing is played.
void PlaySound(engine::AudioClipPtr SoundManager::*clip) {
    if (SoundManager* s = SoundManager::GetInstance()) s->Play(s->*clip);
}

// A handle whose object is gone is skipped, so callers need no test of their own.
void Show(const engine::Handle<engine::GameObject>& h, bool on) {
    if (engine::GameObject* g = h.get()) g->SetActive(on);
}

}  // namespace

// ---------------------------------------------------------------- template

void MissionClearPopup::Register() {
    engine::Templates::Register("Popup_MissionClear", [](engine::GameObject& g) {
        PopupFrame f = PopupFrame::Build(g, {920, 1380}, "Result_Stage", false);
        auto* p = g.AddComponent<MissionClearPopup>();
        engine::GameObject* panel = f.panel->gameObject();
        // The title moves left to make room for the stage number, a separate label at x = 130.
        f.title->gameObject()->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({-70, 600});
        p->StageText = UiFactory::Label(panel, "StageText", "", {200, 90}, {130, 600}, 64);
        for (int i = 0; i < 3; ++i)
            p->stars[i] = UiFactory::Panel(panel, "Star" + std::to_string(i + 1), {150, 150},
                                           {-190.0f + 190.0f * i, 420}, kStarOff, 75)
                              ->gameObject();
        p->ScoreText = UiFactory::Label(panel, "ScoreText", "", {600, 80}, {0, 280}, 56);
        UiFactory::Picture(panel, "GoldIcon", "ui/gold", {80, 80}, {-120, 170});
        p->rewardText = UiFactory::Label(panel, "RewardText", "", {260, 80}, {40, 170}, 56);
        // The 15th-stage item and the advertised booster beside it.
        p->rewardObj = UiFactory::Node(panel, "RewardItem", {200, 140}, {-150, 40})->gameObject();
        p->rewardImage = UiFactory::Picture(p->rewardObj.get(), "Icon", "", {110, 110}, {-40, 0});
        p->SpecialrewardText = UiFactory::Label(p->rewardObj.get(), "Count", "", {100, 60}, {60, -30}, 40);
        p->specialRewardObjforNormalSatage =
            UiFactory::Node(panel, "AdBooster", {200, 140}, {0, 40})->gameObject();
        p->specialRewardImageforNormalSatage =
            UiFactory::Picture(p->specialRewardObjforNormalSatage.get(), "Icon", "", {110, 110});
        p->SpecialAdRewardImageObj = UiFactory::Node(panel, "SecondBooster", {200, 140}, {150, 40})->gameObject();
        p->specialRewardSpr = UiFactory::Picture(p->SpecialAdRewardImageObj.get(), "Icon", "", {110, 110});
        // The clear item's icon appears in GetStars and the advertised booster's in SpecialReward;
        // the third place, for a second booster, is hidden by GetStars.
        p->rewardObj->SetActive(false);
        p->specialRewardObjforNormalSatage->SetActive(false);
        // The three reward buttons, each with the cover shown once it is used or cooling down.
        const char* names[3] = {"FreeGold", "GoldAd", "BoosterAd"};
        const char* terms[3] = {"Result_FreeGold", "Result_GoldAd", "Result_BoosterAd"};
        for (int i = 0; i < 3; ++i) {
            const engine::Vec2 at{-280.0f + 280.0f * i, -130};
            auto* b = UiFactory::MakeButton(panel, names[i], terms[i], {250, 130}, at, true,
                                            {0.95f, 0.6f, 0.2f, 1});
            // Button and cover share the index: 0 is the free gold, 1 the gold advertisement, 2
            // the booster advertisement. UseButton, the reward methods and Update all rely on
            // these numbers.
            p->RewardedButton[i] = b->gameObject();
            p->BlackIMG[i] = UiFactory::Panel(panel, std::string(names[i]) + "Cover", {250, 130}, at, kCover, 30)
                                 ->gameObject();
            p->BlackIMG[i]->SetActive(false);
        }
        // The time label is a child of the booster's cover, so it shows and hides with it.
        p->timeText = UiFactory::Label(p->BlackIMG[2].get(), "Time", "", {240, 80}, {0, 0}, 48, {1, 1, 1, 1});
        auto* map = UiFactory::MakeButton(panel, "Map", "Result_Map", {250, 130}, {-280, -420}, true, {0.3f, 0.55f, 0.85f, 1});
        auto* replay = UiFactory::MakeButton(panel, "Replay", "Result_Replay", {250, 130}, {0, -420}, true,
                                             {0.95f, 0.6f, 0.2f, 1});
        auto* next = UiFactory::MakeButton(panel, "Next", "Result_Next", {250, 130}, {280, -420}, true);
        p->NextButton = next->gameObject();
        // Half the panel's height of 1380 is 690, so the native ad's top edge sits 12 below the
        // panel.
        NativeAdController::Build(panel, EUnifiedNativeKind::CLEAR, {0, -690 - 12 - NativeAdController::kSize.y / 2});
        // The star chest and the developer page, at the title's two sides.
        auto* chest = UiFactory::MakeButton(panel, "StarChest", "StarChest_Title", {170, 100}, {-355, 600}, true,
                                            {0.95f, 0.6f, 0.2f, 1});
        auto* pellan = UiFactory::MakeButton(panel, "Pellan", "MoreGame", {170, 100}, {355, 600}, true,
                                             {0.3f, 0.55f, 0.85f, 1});
        p->Bind(chest, [p] { p->OnClickStarChest(); });
        p->Bind(pellan, [p] { p->OnClickPellan(); });
        p->Bind(map, [p] { p->OnClickGoMain(); });
        p->Bind(replay, [p] { p->OnClickRePlay(); });
        p->Bind(next, [p] { p->OnClickNextStage(); });
        p->Bind(p->RewardedButton[0]->GetComponent<engine::ui::Button>(), [p] { p->FreeGold(); });
        p->Bind(p->RewardedButton[1]->GetComponent<engine::ui::Button>(), [p] { p->ShowRewardAD(); });
        p->Bind(p->RewardedButton[2]->GetComponent<engine::ui::Button>(), [p] { p->ShowSRewardAD(); });
        // Both tables are read with the index from DrawItem, 1 to 4, and entry 0 stands for no
        // item. SpecialReward casts that index straight to EUseItem, so the order here has to
        // match the enum's numbers or the icon and the paid booster would differ.
        p->_RewardItemSprite = {"", "booster/hammer", "booster/cross", "booster/bomb", "booster/color"};
        p->_ClearRewardItem = {{EUseItem::NONE, 0},
                               {EUseItem::HAMMER, 1},
                               {EUseItem::CROSS, 1},
                               {EUseItem::BOMB, 1},
                               {EUseItem::COLOR, 1}};
    });
}

// ---------------------------------------------------------------- reward step

int MissionClearPopup::ItemForRoll(int r) {
    // Of the ten rolls, 1-3 give item 1, 4-6 item 2, 7-9 item 3 and 10 alone item 4: three chances
    // in ten for each of the first three and one in ten for the last.
    if (r >= 10) return 4;
    if (r >= 7) return 3;
    if (r >= 4) return 2;
    return 1;
}

int MissionClearPopup::DrawItem() {
    // A roll function, when set, replaces the random number. The clamp below turns a value outside
    // the range, such as 0 or 11, into 1 or 10.
    const int r = roll ? roll() : engine::Random::Range(1, 11);
    return ItemForRoll(std::clamp(r, 1, 10));  // the index always lands inside the table
}

// Works out the clear's reward, prepares its display, then pays everything in one transaction.
// BeforeStar is the star count the play began with; 0 marks a first clear.
void MissionClearPopup::GetStars(int num, int BeforeStar) {
    if (starsPaid_) {
        engine::Log::Warn("Stage result: a second clear report for this popup is ignored");
        return;
    }
    // This flag stops a repeated report to the same popup. A repeat through another popup is
    // caught by the star comparison inside the transaction.
    starsPaid_ = true;
    beforeStar = BeforeStar;
    getStar = num;
    Show(SpecialAdRewardImageObj, false);
    const int stage = StageManager::StageNumber;
    int gold = kReplayGold;
    std::vector<RewardItem> pay;
    // A replay of a stage that already has stars pays the replay gold alone; the item is tied to
    // the first clear.
    if (beforeStar == 0) {
        gold = kFirstClearGold;
        // The test for a positive number matters because 0 divides evenly by anything and stage 0
        // would count as an item stage.
        if (stage > 0 && stage % kItemStageEvery == 0) {
            rewardStage = true;
            const int index = DrawItem();
            engine::Log::Info("Stage clear first reward item: {}", index);
            if (auto* img = rewardImage.get(); img && index < static_cast<int>(_RewardItemSprite.size()))
                img->SetSprite(_RewardItemSprite[index]);
            if (auto* t = SpecialrewardText.get()) t->SetText("x1");
            Show(rewardObj, true);
            // Icon and item are bounds-checked separately, so a missing sprite does not cost the
            // player the item.
            if (index < static_cast<int>(_ClearRewardItem.size())) {
                const RewardItem& item = _ClearRewardItem[index];
                pay.push_back(item);
                // Remembered so that SpecialReward can tell whether the advertised booster is the
                // same item and show a count of two.
                if (item.useItem != EUseItem::NONE) specialRewardInt = static_cast<int>(item.useItem);
            }
        }
    }
    // An entry with NONE carries gold, with the amount in the count's place.
    pay.push_back(RewardItem{EUseItem::NONE, gold});
    MissionClearGold = gold;
    if (auto* t = rewardText.get()) t->SetText("+" + std::to_string(MissionClearGold));
    const PlayerData* player = PlayerData::GetInstance();
    // These statics outlive the popup and carry the result to the star display. The old count has
    // to be read before the transaction below, which stores the new stars.
    GetStarManager::isStageClear = true;
    GetStarManager::BeforeStar = player ? player->GetLevelStartCount(stage) : 0;
    GetStarManager::GetStar = num;
    // The clear's gold and item, its stars (the season pass's too) and the saving box's coins
    // for the newly earned ones, in one commit: a replay after a kill finds either all of it or
    // none of it.
    const bool paid = RewardTransaction::Pay(
        [&](PlayerData& p) {
            // Paid already when the stored stars moved on from those this play started with.
            if (p.GetLevelStartCount(stage) != beforeStar) return false;
            // The season pass's stars wait for the world map's meter, stored with the clear.
            if (PrimiumTicketSystem* pass = PrimiumTicketSystem::GetInstance()) pass->AddClearStars(num);
            p.SetLevelStartCount(stage, num);         // keeps the better of the old and new stars
            SavingAnim::StartAnim(p, beforeStar, num);  // coins for the newly earned stars
            return true;
        },
        pay);
    // A refusal skips the payment alone; the stars below are still coloured for this play's
    // result.
    if (!paid) engine::Log::Warn("Stage result: the clear of stage {} was paid already", stage);
    // With num = 2 the first two stars take the lit colour and the third stays grey.
    for (int i = 0; i < 3; ++i)
        if (engine::GameObject* s = stars[i].get())
            if (auto* img = s->GetComponent<engine::ui::Image>()) img->color = i < num ? kStarOn : kStarOff;
}

void MissionClearPopup::StageAndScore(int stage, int score) {
    if (auto* t = StageText.get()) t->SetText(std::to_string(stage));
    if (auto* t = ScoreText.get()) t->SetText(std::to_string(score));
}

// ---------------------------------------------------------------- open and close

void MissionClearPopup::Start() {
    PopupSetting::Start();
    FirebaseManager::FirebaseLogEvent("Stage_" + std::to_string(StageManager::StageNumber) + "_Clear");
    // With no valid start stored, one is written as if the cool-down had begun CoolTime ago. With
    // 600 s, at 12:00:00 that stores 11:50:00, so the booster is available at once.
    if (PlayerData* player = PlayerData::GetInstance(); player && !RewardTime(*player))
        SetRewardTime(*player, engine::WallClock::Now().AddSeconds(-static_cast<std::int64_t>(CoolTime)));
    // Runs after the date has been filled in, because it derives the remaining time from it.
    StartCoolDown();
}

void MissionClearPopup::OnPopupSetting() {
    StageManager* stage = StageManager::GetInstance();
    if (stage) {
        stage->SetSkipText(false);
        stage->IsSkipAble = false;
    }
    // Cleared on opening so that the leave buttons answer; LeaveButton sets it again on the first
    // accepted press.
    GetButton = false;
    StageAndScore(StageManager::StageNumber, stage ? stage->PreScore : 0);
    // The last stage has no successor, so with StageNumber equal to TotalStage the next button is
    // hidden.
    Show(NextButton, StageManager::StageNumber < StaticGameSettings::TotalStage);
    OpenCommon();
    // The blocks' colliders are off while the result is open; OffPopupSetting turns them on again.
    if (BlockManager* blocks = BlockManager::GetInstance()) blocks->SetBlockCollider(false);
    PlaySound(&SoundManager::ClearPopup);
    // The buttons are in: the stage-end lock of the back key ends.
    if (PopupManager* m = PopupManager::GetInstance()) m->IsStageClear = false;
    // The automatic test reads the result and moves on by itself: the popup goes at once.
    if (EditorAutoModeControll::_isAutoMode) OffPopupSetting();
}

void MissionClearPopup::OffPopupSetting() {
    if (BlockManager* blocks = BlockManager::GetInstance()) blocks->SetBlockCollider(true);
    CloseCommon();
    CloseWith("Off");
}

// ---------------------------------------------------------------- buttons

void MissionClearPopup::UseButton(int i) {
    // The cover replaces the button. The inactive button is also the record that the reward was
    // taken: FreeGold and GoldAdReward test activeSelf before they pay.
    Show(BlackIMG[i], true);
    Show(RewardedButton[i], false);
}

void MissionClearPopup::FreeGold() {
    // An inactive button means the free gold was already taken in this popup.
    if (!RewardedButton[0] || !RewardedButton[0]->activeSelf()) return;
    PlaySound(&SoundManager::PopupShop);
    if (PlayerData* player = PlayerData::GetInstance()) player->SetGold(player->Gold() + kFreeGold);
    GetCoinValue += kFreeGold;
    // MissionClearGold is the running total on display: it starts at the clear's gold from
    // GetStars and grows with each gold bonus, while the player's balance is raised separately.
    MissionClearGold += kFreeGold;
    if (auto* t = rewardText.get()) t->SetText("+" + std::to_string(MissionClearGold));
    UseButton(0);
}

void MissionClearPopup::OnClickStarChest() {
    // Once a leave button has been accepted the chest no longer opens over the coming scene
    // change.
    if (GetButton) return;
    if (PopupManager* m = PopupManager::GetInstance()) m->OnClickStarChest();
}

void MissionClearPopup::OnClickPellan() { engine::UrlOpener::Open(StaticGameSettings::MoreGameURL()); }

void MissionClearPopup::ShowRewardAD() {
    ADManager* ads = ADManager::GetInstance();
    if (!ads) return;
    // The advertisement may report back after the popup is gone; the handle then yields null and
    // the callback does nothing.
    engine::Handle<MissionClearPopup> self(this);
    ads->ShowReward(ERewardedKind::REWARD, [self] {
        if (MissionClearPopup* p = self.get()) p->GoldAdReward();
    }, [] { NotRewardedAdsPopup::ReportFailure(); });
}

void MissionClearPopup::GoldAdReward() {
    if (!RewardedButton[1] || !RewardedButton[1]->activeSelf()) return;  // paid once
    FirebaseManager::FirebaseLogEvent("Result_coin_reward");
    PlaySound(&SoundManager::PopupShop);
    if (PlayerData* player = PlayerData::GetInstance()) player->SetGold(player->Gold() + kAdGold);
    MissionClearGold += kAdGold;
    if (auto* t = rewardText.get()) t->SetText("+" + std::to_string(MissionClearGold));
    // Hiding the button closes the test at the top, so a second report of the same advertisement
    // pays nothing.
    UseButton(1);
}

void MissionClearPopup::ShowSRewardAD() {
    ADManager* ads = ADManager::GetInstance();
    // A running cool-down refuses before an advertisement is shown. SpecialReward checks again
    // against the stored time, since coolRemaining is just this popup's own count.
    if (!ads || coolRemaining > 0) return;
    engine::Handle<MissionClearPopup> self(this);
    ads->ShowReward(ERewardedKind::REWARD, [self] {
        if (MissionClearPopup* p = self.get()) p->SpecialReward();
    }, [] { NotRewardedAdsPopup::ReportFailure(); });
}

void MissionClearPopup::SpecialReward() {
    FirebaseManager::FirebaseLogEvent("Result_special_reward");
    PlaySound(&SoundManager::PopupShop);
    // The time is read once, so the cool-down check and the new start refer to the same moment.
    const engine::DateTime now = engine::WallClock::Now();
    const int index = DrawItem();
    engine::Log::Info("Stage clear advertisement reward: {}", index);
    // The booster and the start of its cool-down, in one commit.
    const bool paid = RewardTransaction::Pay(
        [&](PlayerData& p) {
            if (CoolLeft(p, now, CoolTime) > 0) return false;  // cooling down: this report was paid already
            // With a valid start on record the new cool-down begins now. Without one, the start is
            // written as CoolTime ago, so no wait follows this booster.
            SetRewardTime(p, RewardTime(p) ? now : now.AddSeconds(-static_cast<std::int64_t>(CoolTime)));
            return true;
        },
        {RewardItem{static_cast<EUseItem>(index), 1}});
    if (!paid) {
        engine::Log::Warn("Stage result: a booster report during the cool-down is ignored");
        return;
    }
    // Recomputes the remaining time from the start just stored; from the next Update on, the cover
    // and its countdown take the button's place if time is left.
    StartCoolDown();
    const std::string icon = index < static_cast<int>(_RewardItemSprite.size()) ? _RewardItemSprite[index] : "";
    // Three displays are possible. An ordinary stage shows the booster in the middle. On an item
    // stage a booster equal to the clear's item raises its count: item 1 followed by index 1 reads
    // "x2". A different one, such as index 3, gets its own icon beside the first.
    if (StageManager::StageNumber % kItemStageEvery != 0) {
        if (auto* img = specialRewardImageforNormalSatage.get()) img->SetSprite(icon);
        if (auto* t = SpecialrewardText.get()) t->SetText("x1");
        Show(specialRewardObjforNormalSatage, true);
    } else if (index == specialRewardInt) {
        if (auto* t = SpecialrewardText.get()) t->SetText("x2");  // the same icon now counts two
    } else {
        if (auto* img = specialRewardSpr.get()) img->SetSprite(icon);
        Show(SpecialAdRewardImageObj, true);
        if (auto* t = SpecialrewardText.get()) t->SetText("x1");
    }
}

// ---------------------------------------------------------------- booster cool-down

std::string MissionClearPopup::CoolText(float seconds) { return DailyClock::Countdown(static_cast<int>(seconds)); }

// Loads the remaining time from the stored start and lets Update do the rest; called when the
// popup starts and after a paid booster.
void MissionClearPopup::StartCoolDown() {
    Show(BlackIMG[2], false);
    const PlayerData* player = PlayerData::GetInstance();
    coolRemaining = 0;
    if (player) coolRemaining = CoolLeft(*player, engine::WallClock::Now(), CoolTime);
    // Set even when nothing is left, because it is Update's other branch that brings the button
    // back and then ends the run.
    coolRunning_ = true;
}

void MissionClearPopup::Update() {
    if (coolRunning_) {
        if (coolRemaining > 0) {
            Show(BlackIMG[2], true);
            Show(RewardedButton[2], false);
            coolRemaining -= engine::Time::deltaTime();
            // The text is rebuilt only when the whole second changes: 59.98 and 59.02 both count
            // as 59. The lower limit keeps the last frame, which can go below zero, at 0.
            if (const int whole = std::max(0, static_cast<int>(coolRemaining)); whole != coolShown_) {
                coolShown_ = whole;
                if (auto* t = timeText.get()) t->SetText(CoolText(coolRemaining));
            }
        } else {
            Show(BlackIMG[2], false);
            Show(RewardedButton[2], true);
            // Ends the run, so later frames leave the button and its cover alone.
            coolRunning_ = false;
        }
    }
    if (leaving_ && !loaded_) {
        // IsNext is false just while the review prompt is open. reviewPopup_ is a handle, so it
        // turns empty when the prompt's object is destroyed, and the exit goes on with the last
        // chosen destination.
        if (!IsNext && !reviewPopup_) IsNext = true;  // the review prompt has closed
        if (IsNext) TryLoad();
    }
}

// ---------------------------------------------------------------- leave routine

bool MissionClearPopup::ReviewDue(const PlayerData& player, const engine::DateTime& now) {
    // Players below the review level and those who have already rated are not asked, whatever the
    // stored date says.
    if (player.PresentLevel() < kReviewFromLevel || player.IsRateUs()) return false;
    // Never asked, a broken stored date, or a day before today's: asked again.
    return DailyClock::IsNewDay(player.RateUsYear(), player.RateUsMonth(), player.RateUsDay(), now);
}

// Takes a press on map, replay or next and starts the exit. The value is what TryLoad reads: 0
// leads to the map, 2 to the next stage and another value replays this one.
void MissionClearPopup::LeaveButton(int value) {
    if (GetButton || loaded_) return;
    if (ADManager* ads = ADManager::GetInstance()) ads->ShowCycleInterstitial();
    GetButton = true;
    // Stored before the test below, so a further press while the review prompt is open can still
    // change the destination.
    nextSceneValue = value;
    if (leaving_) return;  // the one routine resumes when the review prompt closes
    leaving_ = true;
    IsNext = true;
    PlayerData* player = PlayerData::GetInstance();
    const engine::DateTime now = engine::WallClock::Now();
    const bool due = player && ReviewDue(*player, now);
    // The day is recorded before the prompt is tried, so the question counts as asked today even
    // on iOS, where no prompt opens here.
    if (due) {
        player->SetRateUsYear(now.year);
        player->SetRateUsMonth(now.month);
        player->SetRateUsDay(now.day);
    }
    if (due && DebugUtils::OsType() != Korv_Tools::Utils::DEBUG::OSTYPE::IOS) {
        PopupManager* m = PopupManager::GetInstance();
        engine::GameObject* review = m ? m->OpenListed("Popup_Rate_Us") : nullptr;
        // If no prompt could be opened, IsNext stays true and the next Update loads the scene
        // without waiting.
        if (review) {
            IsNext = false;
            reviewPopup_ = review;
            GetButton = false;  // the result's buttons answer again
        }
    }
}

void MissionClearPopup::TryLoad() {
    if (loaded_) return;
    // Set before anything else happens, so neither Update nor a late button press can start a
    // second load or raise the stage number twice.
    loaded_ = true;
    StageManager* stage = StageManager::GetInstance();
    // The stage number is static and survives the scene change, so it is raised before GameScene
    // is asked for: leaving stage 7 through the next button loads the scene with 8.
    if (nextSceneValue == 2) StageManager::StageNumber += 1;
    GameUI* ui = stage ? stage->gameUI.get() : nullptr;
    if (!ui) {
        engine::Log::Warn("Stage result: no stage display to leave through");
        return;
    }
    // The map has its own loading picture; replay and next stage both load GameScene with picture
    // 0 and differ just in the stage number.
    if (nextSceneValue == 0) ui->CallLoadingTutorialPop("MainScene", kMapPicture);
    else ui->CallLoadingTutorialPop("GameScene", 0);
}

}  // namespace game
