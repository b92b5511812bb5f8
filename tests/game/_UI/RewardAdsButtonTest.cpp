/*
 * Drives the advertisement reward button through its kinds and checks that one showing pays at
 * most once. The first tests place a button on a bare canvas or open the shop popups and measure
 * gold; the later ones run a real stage and count booster blocks or continues. The path is the
 * same in both: a press or ShowAds starts an advertisement, frames must run before its result
 * arrives, and the payment hides the button. Calling GetReward again on a paid button changes
 * nothing until its owner shows it again.
 */
#include "_UI/RewardAdsButton.h"

#include <gtest/gtest.h>

#include "_GamePlay/GameUI.h"
#include "_GamePlay/ProcessWide.h"
#include "_GamePlay/StageManager.h"
#include "_GamePlay/StageSession.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "_GamePlay/_Manager/StartItem.h"
#include "_GamePlay/_Manager/LogicManager.h"
#include "_Module/ADManager.h"
#include "_UI/Popup/BuyToRemainMovePopup.h"
#include "_UI/Popup/MissionFailPopup.h"
#include "_UI/Popup/PopupManager.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/TempDir.h"
#include "engine/AdMediation.h"
#include "engine/ui/UiFactory.h"
#include "game/_UI/Popup/DailyRewardsFixture.h"

using engine::ui::UiInspect;
using game::ERewardType;
using game::RewardAdsButton;

class RewardAdsButtonTest : public DailyRewardsTest {
protected:
    // Sets the kind between AddComponent and the first Step, so whatever the button does in its
    // first frame already sees it. A test that needs special conditions at creation, such as no
    // network, has to set them before calling this.
    RewardAdsButton* Make(ERewardType type) {
        engine::Canvas* canvas = engine::ui::UiFactory::MakeCanvas("Lobby");
        auto* b = engine::ui::UiFactory::MakeButton(canvas->gameObject(), "Ads", "", {200, 200});
        auto* r = b->gameObject()->AddComponent<RewardAdsButton>();
        r->RewardType = type;
        rt().Step();
        return r;
    }
};

TEST_F(RewardAdsButtonTest, GoldKindsPayOncePerShowingAndHide) {
    StartAds();
    for (ERewardType type : {ERewardType::MAIN, ERewardType::RESULT, ERewardType::SHOP}) {
        SCOPED_TRACE(game::ToString(type));
        // Gold goes back to zero for each kind, so the totals below are absolute: 0, then 100
        // after the advertisement, still 100 after the repeat, 200 after the new showing.
        player->SetGold(0);
        RewardAdsButton* b = Make(type);
        b->ShowAds();
        Seconds(0.2f);
        EXPECT_EQ(player->Gold(), 100);
        EXPECT_FALSE(b->gameObject()->activeSelf()) << "hidden once paid";
        b->GetReward();  // the same advertisement reported again
        EXPECT_EQ(player->Gold(), 100);
        b->SetActiveMode(true);  // its owner shows it again
        b->GetReward();
        EXPECT_EQ(player->Gold(), 200) << "a new showing pays again";
    }
}

TEST_F(RewardAdsButtonTest, RouletteKindPaysNothingHere) {
    RewardAdsButton* b = Make(ERewardType::ROULETTE);
    // GetReward is called directly, without an advertisement. The button still hides as a paid one
    // does, but the gold stays at zero.
    b->GetReward();
    EXPECT_EQ(player->Gold(), 0);
    EXPECT_FALSE(b->gameObject()->activeSelf());
}

TEST_F(RewardAdsButtonTest, OfflineAtCreationItStaysHidden) {
    // Must come before Make, whose Step runs the button's first frame. Restoring the connection
    // and asking for the button afterwards does not undo what was decided there.
    engine::DeviceInfo::SetInternetReachable(false);
    RewardAdsButton* b = Make(ERewardType::MAIN);
    EXPECT_FALSE(b->gameObject()->activeSelf());
    engine::DeviceInfo::SetInternetReachable(true);
    b->SetActiveMode(true);
    rt().Step();
    EXPECT_FALSE(b->gameObject()->activeSelf()) << "a button that started offline never comes back";
}

TEST_F(RewardAdsButtonTest, PlayKindShowsOnlyTheDrawnBoostersIcon) {
    engine::Canvas* canvas = engine::ui::UiFactory::MakeCanvas("Stage");
    auto* b = engine::ui::UiFactory::MakeButton(canvas->gameObject(), "PlayAds", "", {200, 200});
    auto* r = b->gameObject()->AddComponent<RewardAdsButton>();
    r->RewardType = ERewardType::PLAY;
    // The position in rewardItemObj is the booster's number, so the icons have to be added in
    // order: with ranNum at 2, Icon2 is active and the other three are not.
    for (int i = 0; i < 4; ++i)
        r->rewardItemObj.emplace_back(engine::ui::UiFactory::Node(b->gameObject(), "Icon" + std::to_string(i))->gameObject());
    // Repeated draws catch an icon left active from an earlier round, which a single draw could
    // not show.
    for (int round = 0; round < 6; ++round) {
        r->ItemChange();
        for (int i = 0; i < 4; ++i) EXPECT_EQ(r->rewardItemObj[i]->activeSelf(), i == r->ranNum);
    }
}

TEST_F(RewardAdsButtonTest, TheShopsButtonsPayOnceAndShowAgainAtTheNextOpening) {
    StartAds();
    player->SetIsBuyLimitedPackage(true);  // no limited offer over the shop
    const struct {
        std::string popup;
        std::function<void()> open;
    } cases[] = {{"Popup_Shop_Coin", [this] { manager->OnClickShopCoinButton(); }},
                 {"Popup_Packages", [this] { manager->OnPackagePopup(); }}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.popup);
        player->SetGold(0);
        const std::string button = c.popup + "/Panel/RewardAds";
        c.open();
        rt().Step();
        ASSERT_TRUE(UiInspect::IsShown(button));
        ASSERT_TRUE(Press(button));
        Seconds(0.2f);
        EXPECT_EQ(player->Gold(), 100);
        EXPECT_FALSE(UiInspect::IsShown(button));
        // The popup is closed and given three seconds before the same opener runs again, so the
        // second check sees a new opening, not the paid one still on screen. The same wait at the
        // end leaves the next case a clear screen.
        manager->CloseAllPopups();
        Seconds(3);
        c.open();
        rt().Step();
        EXPECT_TRUE(UiInspect::IsShown(button));
        manager->CloseAllPopups();
        Seconds(3);
    }
}

// ---------------------------------------------------------------- in a stage

namespace {

// A shipped stage without a practice tutorial, at rest, with its advertisements loaded.
class RewardAdsButtonInStageTest : public ::testing::Test {
protected:
    // Preferences are opened on the temporary directory before the stage begins, so the stage
    // starts from empty storage. The wait then runs until the board accepts input; the lambda
    // tests for null because LogicManager may not exist in the first frames. A failed ASSERT here
    // keeps the test body from running, so the tests use stage and blocks unchecked.
    void SetUp() override {
        engine::Runtime::Reset();
        engine::AdMediation::Reset();
        engine::PlayerPrefs::Open(dir.path());
        game::StageSession::Begin(12, 3, false);
        ASSERT_TRUE(engine::Runtime::Get().RunUntil(
            [] {
                game::LogicManager* logic = game::LogicManager::GetInstance();
                return logic && logic->IsState("WAITUSERINPUT");
            },
            6000));
        stage = game::StageManager::GetInstance();
        blocks = game::BlockManager::GetInstance();
        ASSERT_TRUE(stage && blocks && game::ADManager::GetInstance());
    }
    // The runtime goes first and the preferences close last, so objects being destroyed still find
    // the storage open. The temporary directory is a member and outlives this call.
    void TearDown() override {
        engine::Runtime::Reset();
        engine::AdMediation::Reset();
        game::ProcessWide::Reset();
        engine::PlayerPrefs::Close();
    }
    // Converts at 60 frames a second; adding a half rounds to the nearest frame instead of cutting
    // off a product that lands just below a whole number. Seconds(4) runs 240 frames.
    static void Seconds(float s) { engine::Runtime::Get().RunFrames(static_cast<long>(s * 60 + 0.5f)); }
    int Specials(game::EID kind) const { return static_cast<int>(blocks->GetBlocksToUseID(kind).size()); }

    TempDir dir;
    game::StageManager* stage = nullptr;
    game::BlockManager* blocks = nullptr;
};

}  // namespace

TEST_F(RewardAdsButtonInStageTest, PlayItemButtonPlacesTheBoosterItShowsOncePerShowing) {
    game::GameUI* ui = stage->gameUI.get();
    game::RewardAdsButton* b = ui->reward_PlayItemObj.get();
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(UiInspect::IsShown("PlayItemAds")) << "hidden until the display shows it";
    ui->ShowReward_PlayAdButton();
    engine::Runtime::Get().Step();
    ASSERT_TRUE(UiInspect::IsShown("PlayItemAds"));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // Read before the press, because a later showing draws a new booster and would change
        // ranNum. StartItem::Kind turns this number into the block ID to count.
        const int shown = b->ranNum;
        for (int i = 0; i < 4; ++i) EXPECT_EQ(b->rewardItemObj[i]->activeSelf(), i == shown);
        const game::EID kind = game::StartItem::Kind(shown);
        // The board may already hold blocks of this kind, so the test compares with the count
        // before the press instead of expecting exactly one.
        const int before = Specials(kind);
        ASSERT_TRUE(UiInspect::Press("PlayItemAds"));
        b->ShowAds();  // a second press before the advertisement has paid
        // Long enough for both the advertisement and the placing of the booster; a second payment
        // from the extra ShowAds would also have shown up by then, as before + 2.
        Seconds(4);
        EXPECT_EQ(Specials(kind), before + 1) << "one block became the booster pictured";
        EXPECT_FALSE(UiInspect::IsShown("PlayItemAds"));
        b->GetReward();  // the advertisement reported again
        Seconds(4);
        EXPECT_EQ(Specials(kind), before + 1);
        // The few-moves warning brings a paid button up again, with a new booster.
        if (round == 0) {
            ui->ShowFiveCountPopup();
            engine::Runtime::Get().Step();
            ASSERT_TRUE(UiInspect::IsShown("PlayItemAds"));
            // The warning popup has to be gone before the second round presses the button and
            // expects the board to change.
            game::PopupManager::GetInstance()->CloseAllPopups();
            Seconds(1);
        }
    }
}

// An offer can end in a continue or in a lost stage, so the test checks the continue counter and
// both popups. The button is built by hand on its own canvas and reaches the open offer through
// the managers.
TEST_F(RewardAdsButtonInStageTest, ContinueRewardClosesTheOfferOnceAsARewardedContinue) {
    game::PopupManager* manager = game::PopupManager::GetInstance();
    stage->gameUI->ShowFailPopup(0);
    engine::Runtime::Get().Step();
    ASSERT_NE(engine::Runtime::Get().FindObjectOfType<game::BuyToRemainMovePopup>(), nullptr);
    engine::Canvas* canvas = engine::ui::UiFactory::MakeCanvas("Continue");
    auto* r = engine::ui::UiFactory::MakeButton(canvas->gameObject(), "ContinueAds", "", {200, 200})
                  ->gameObject()
                  ->AddComponent<RewardAdsButton>();
    r->RewardType = ERewardType::CONTINUE;
    engine::Runtime::Get().Step();
    // A loaded advertisement is a precondition; checking it here keeps a missing one from looking
    // like a continue that failed.
    ASSERT_TRUE(game::ADManager::GetInstance()->IsinterstitialAdLoad(game::EInterstitialKind::INTERSTITIAL));
    const int continues = stage->stageFailNumber;
    // Two presses and a direct report make three attempts at one continue, yet stageFailNumber may
    // rise by just one.
    r->ShowAds();
    r->ShowAds();
    manager->RewardContinueStage();  // the same continue reported again
    Seconds(2);
    EXPECT_EQ(stage->stageFailNumber, continues + 1);
    EXPECT_EQ(engine::Runtime::Get().FindObjectOfType<game::BuyToRemainMovePopup>(), nullptr);
    EXPECT_EQ(engine::Runtime::Get().FindObjectOfType<game::MissionFailPopup>(), nullptr) << "no fail result";
}
