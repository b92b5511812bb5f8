/*
 * Drives a stage clear through the result popup and checks what it pays, what it stores and how it
 * leaves the stage. Most tests set the stored stars, report a clear through Result, then press
 * buttons or call the reward callbacks and read the player data back. The item roll and the wall
 * clock are fixed, so drawn items and cool-downs are exact. Several tests repeat a report or a
 * press, because rewards and scene loads must happen once. Tests that show several results close
 * the previous one first.
 */
#include "_UI/Popup/MissionClearPopup.h"

#include <gtest/gtest.h>

#include "07. Settings/StaticGameSettings.h"
#include "_Module/DebugUtils.h"
#include "_PremiumTicket/PrimiumTicketSystem.h"
#include "_UI/City/GetStarManager.h"
#include "_UI/Popup/PopupFrame.h"
#include "_UI/Popup/StarChestPopup.h"
#include "engine/Templates.h"
#include "engine/PrefsWriteFault.h"
#include "engine/UrlOpener.h"
#include "engine/WallClock.h"
#include "game/_UI/Popup/StageEndFixture.h"

using engine::ui::UiInspect;
using game::MissionClearPopup;

namespace {

// The review prompt, as far as the result needs it: it opens and goes.
class ReviewStub : public game::PopupSetting {
public:
    void PressedBackKey() override {}
    void OnPopupSetting() override {}
    // Closing goes through the base class, while the back key and the buttons do nothing, so the
    // prompt stays up until a test removes it.
    void OffPopupSetting() override { CloseWith("Off"); }
    void OnButtonClick() override {}
};

}  // namespace

class MissionClearPopupTest : public StageEndTest {
protected:
    void SetUp() override {
        StageEndTest::SetUp();
        // The roll source is a static hook that captures this fixture. It reads nextRoll at call
        // time, so a test can change the roll between two rewards, and TearDown must clear it
        // before the fixture is gone.
        MissionClearPopup::roll = [this] { return nextRoll; };
        engine::WallClock::SetFixed({2026, 6, 10, 12, 0, 0});
    }
    void TearDown() override {
        MissionClearPopup::roll = nullptr;
        engine::WallClock::Set(nullptr);
        // One test switches the platform to AOS; the value is global, so it is put back here for
        // the tests that follow.
        game::Korv_Tools::Utils::DEBUG::DebugUtils::os_type = game::Korv_Tools::Utils::DEBUG::OSTYPE::IOS;
        StageEndTest::TearDown();
    }
    MissionClearPopup* Result(int stage, int stars) {
        // The stage number has to be set before the clear is reported, since the clear is credited
        // to the current stage. The frame after it lets the popup start; the result is null if no
        // popup is open.
        game::StageManager::StageNumber = stage;
        stageEnd->OnMissionClear(stars);
        rt().Step();
        return Open<MissionClearPopup>();
    }
    std::string Text(const std::string& path) const { return UiInspect::TextOf("Popup_MissionClear/Panel/" + path); }
    // The player data replaced by what the next launch reads from the store.
    void Relaunch() {
        // Values held in memory would hide a failed save, so the old object is destroyed and a new
        // one loads from the store. The fixture's player pointer changes here, and copies of the
        // old one are no longer valid.
        engine::GameObject::Destroy(player->gameObject());
        rt().Step();  // gone before the next one is asked for
        player = engine::GameObject::Create("NextLaunch")->AddComponent<game::PlayerData>();
        player->LoadData();
    }

    int nextRoll = 5;  // a cross
};

TEST_F(MissionClearPopupTest, RewardsOfTheClear) {
    struct Row {
        const char* what;
        int stage, storedStars, stars, roll;
        int gold, hammer, cross, color;
        const char* rewardText;
    };
    // Rows share one store, so their order matters: stage 30 must be cleared for the first time
    // before its replay row. In the third row, no stored stars give 20 gold, 30 is a multiple of
    // 15 so an item is drawn, and roll 5 makes it a cross. The replay row has roll 5 too, but pays
    // 1 gold and no item.
    const Row rows[] = {
        {"first clear", 5, 0, 2, 5, 20, 0, 0, 0, "+20"},
        {"replay", 5, 3, 3, 5, 1, 0, 0, 0, "+1"},
        {"first clear of a 15th stage draws an item", 30, 0, 1, 5, 20, 0, 1, 0, "+20"},
        {"colour on the top roll", 45, 0, 1, 10, 20, 0, 0, 1, "+20"},
        {"hammer on the lowest roll", 15, 0, 1, 1, 20, 1, 0, 0, "+20"},
        {"a replay of a 15th stage draws nothing", 30, 1, 3, 5, 1, 0, 0, 0, "+1"},
        {"not a 15th stage", 31, 0, 3, 5, 20, 0, 0, 0, "+20"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        player->SetGold(100);
        player->SetItemHammer(0);
        player->SetItemCross(0);
        player->SetItemColor(0);
        // A zero is not written, so a first-clear row depends on no earlier row having cleared its
        // stage.
        if (r.storedStars) player->SetLevelStartCount(r.stage, r.storedStars);
        nextRoll = r.roll;
        MissionClearPopup* p = Result(r.stage, r.stars);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(player->Gold(), 100 + r.gold);
        EXPECT_EQ(player->ItemHammer(), r.hammer);
        EXPECT_EQ(player->ItemCross(), r.cross);
        EXPECT_EQ(player->ItemColor(), r.color);
        EXPECT_EQ(Text("RewardText"), r.rewardText);
        EXPECT_EQ(Text("StageText"), std::to_string(r.stage));
        EXPECT_EQ(p->rewardStage, r.hammer + r.cross + r.color > 0);
        manager->CloseAllPopups();
        rt().Step();
    }
}

TEST_F(MissionClearPopupTest, StoredStarsAreNeverLowered) {
    player->SetLevelStartCount(5, 3);
    ASSERT_NE(Result(5, 1), nullptr);
    EXPECT_EQ(player->GetLevelStartCount(5), 3);
    // The popup shows the stars of this clear, 1, while the store keeps the better 3; the two
    // values must not be mixed up.
    EXPECT_EQ(Open<MissionClearPopup>()->getStar, 1);
    manager->CloseAllPopups();
    rt().Step();
    player->SetLevelStartCount(6, 1);
    Result(6, 3);
    EXPECT_EQ(player->GetLevelStartCount(6), 3);
}

TEST_F(MissionClearPopupTest, TheClearHandsItsStarsToTheSeasonPassAndTheWorldMap) {
    auto* pass = engine::GameObject::Create("Season")->AddComponent<game::PrimiumTicketSystem>();
    player->SetLevelStartCount(5, 1);
    ASSERT_NE(Result(5, 3), nullptr);
    // The stage already had 1 star, yet the pass receives all 3 and not the difference of 2. The
    // clear of stage 6 below adds 2 more, which makes the 5 waiting stars.
    EXPECT_EQ(pass->GETGAMECLEARSTARCOUNT(), 3);  // every star of the clear, stored with it
    EXPECT_TRUE(game::GetStarManager::isStageClear);
    EXPECT_EQ(game::GetStarManager::BeforeStar, 1);
    EXPECT_EQ(game::GetStarManager::GetStar, 3);
    manager->CloseAllPopups();
    rt().Step();
    Result(6, 2);
    EXPECT_EQ(player->PrimiumTicketWaitingStar(), 5);
    EXPECT_EQ(game::GetStarManager::BeforeStar, 0);
}

TEST_F(MissionClearPopupTest, TheClearsRewardsAndTheirMarksReachTheStoreTogetherOrNotAtAll) {
    auto* pass = engine::GameObject::Create("Season")->AddComponent<game::PrimiumTicketSystem>();
    player->SetGold(100);
    player->SetItemCross(0);
    nextRoll = 5;  // a cross, for the 15th stage's item and for the advertisement
    {
        // The process dies as the stars are stored: the next launch finds the stage uncleared
        // and no part of its reward.
        PrefsWriteFault cut(dir.path(), std::string(game::PlayerData::kStarLevelPrefix) + "30");
        ASSERT_NE(Result(30, 2), nullptr);
    }
    Relaunch();
    EXPECT_EQ(player->GetLevelStartCount(30), 0);
    EXPECT_EQ(player->Gold(), 100);
    EXPECT_EQ(player->ItemCross(), 0);
    EXPECT_EQ(player->SavingCoin(), 0);
    EXPECT_EQ(player->PrimiumTicketWaitingStar(), 0);
    manager->CloseAllPopups();
    rt().Step();

    // Played again: the first clear is paid, once, with its marks.
    MissionClearPopup* p = Result(30, 2);
    ASSERT_NE(p, nullptr);
    Relaunch();
    EXPECT_EQ(player->GetLevelStartCount(30), 2);
    // 100 plus a single first-clear payment of 20. A total of 140 would mean that the interrupted
    // clear had been paid as well.
    EXPECT_EQ(player->Gold(), 120);
    EXPECT_EQ(player->ItemCross(), 1);
    EXPECT_GT(player->SavingCoin(), 0);
    EXPECT_EQ(pass->GETGAMECLEARSTARCOUNT(), 2);

    // The booster advertisement: its booster and the start of its cool-down go together too.
    const int minute = player->RewardMinute();
    // Moving the clock to half past makes a newly stored cool-down start recognisable: its minute
    // is 30, while the value saved above comes from before the move.
    engine::WallClock::SetFixed({2026, 6, 10, 12, 30, 0});
    {
        PrefsWriteFault cut(dir.path(), "RewardSecond");
        p->SpecialReward();
    }
    Relaunch();
    EXPECT_EQ(player->ItemCross(), 1);
    EXPECT_EQ(player->RewardMinute(), minute);
    // The failed attempt must not use up the reward, so the same popup can still pay it once the
    // store accepts writes again.
    p->SpecialReward();
    Relaunch();
    EXPECT_EQ(player->ItemCross(), 2);
    EXPECT_EQ(player->RewardMinute(), 30);
}

TEST_F(MissionClearPopupTest, FreeGoldAddsOnTopOfTheClearGoldOnce) {
    player->SetGold(0);
    ASSERT_NE(Result(5, 2), nullptr);
    ASSERT_TRUE(Press("Popup_MissionClear/Panel/FreeGold"));
    // 20 for the first clear plus 50 free gold. The advertisement later adds 150, which gives 220,
    // and the reward text shows the running sum rather than the last payment.
    EXPECT_EQ(player->Gold(), 70);
    EXPECT_EQ(Text("RewardText"), "+70");
    EXPECT_FALSE(UiInspect::IsShown("Popup_MissionClear/Panel/FreeGold"));
    // The button is hidden by now; pressing it again checks that the path cannot pay a second
    // time.
    Press("Popup_MissionClear/Panel/FreeGold");
    EXPECT_EQ(player->Gold(), 70);

    MissionClearPopup* p = Open<MissionClearPopup>();
    p->GoldAdReward();
    p->GoldAdReward();  // a second callback pays nothing
    EXPECT_EQ(player->Gold(), 220);
    EXPECT_EQ(Text("RewardText"), "+220");
}

TEST_F(MissionClearPopupTest, BoosterAdvertisementOnAFifteenthStageThatDrawsTheSameKindShowsTwo) {
    nextRoll = 8;  // a bomb, for the item and for the advertisement
    MissionClearPopup* p = Result(15, 3);
    ASSERT_NE(p, nullptr);
    // Roll 8 falls in the 7 to 9 band, which is item kind 3. The advertisement draws the same
    // kind, so the count on the existing item icon grows to x2 instead of staying at x1.
    ASSERT_EQ(p->specialRewardInt, 3);
    EXPECT_EQ(UiInspect::TextOf("Popup_MissionClear/Panel/RewardItem/Count"), "x1");
    p->SpecialReward();
    EXPECT_EQ(UiInspect::TextOf("Popup_MissionClear/Panel/RewardItem/Count"), "x2");
    EXPECT_EQ(player->ItemBomb(), 2);
    EXPECT_GT(p->coolRemaining, 0) << "the cool-down starts again";
}

TEST_F(MissionClearPopupTest, BoosterCoolDownShowsMinutesAndTwoDigitSeconds) {
    // Seconds are cut to whole numbers, so 0.5 shows as 0:00, and negative values are held at
    // zero. 245 seconds are 4 full minutes and 5 seconds, with the zero padded in.
    const std::pair<float, const char*> rows[] = {{100, "1:40"}, {9, "0:09"}, {245, "4:05"}, {0.5f, "0:00"}, {-3, "0:00"}};
    for (const auto& [seconds, text] : rows) EXPECT_EQ(MissionClearPopup::CoolText(seconds), text) << seconds;

    // 100 seconds left of the cool-down: the button is covered and the timer counts.
    player->SetRewardYear(2026);
    player->SetRewardMonth(6);
    player->SetRewardDay(10);
    player->SetRewardHour(11);
    player->SetRewardMinute(56);
    player->SetRewardSecond(40);  // 200 s ago, of a 300 s cool-down
    ASSERT_NE(Result(5, 1), nullptr);
    rt().Step();
    EXPECT_FALSE(UiInspect::IsShown("Popup_MissionClear/Panel/BoosterAd"));
    // 100 seconds are left when the popup opens. The frames run since then take a fraction off,
    // and cutting 99-odd seconds to a whole number gives 1:39.
    EXPECT_EQ(UiInspect::TextOf("Popup_MissionClear/Panel/BoosterAdCover/Time"), "1:39");
}

TEST_F(MissionClearPopupTest, TheFirstBoosterAdvertisementIsAvailableAtOnce) {
    // Year 0 stands for no stored start. Opening the result must write a real one, and one old
    // enough that the button is free at once.
    ASSERT_EQ(player->RewardYear(), 0);
    ASSERT_NE(Result(5, 1), nullptr);
    rt().Step();
    EXPECT_NE(player->RewardYear(), 0);
    EXPECT_TRUE(UiInspect::IsShown("Popup_MissionClear/Panel/BoosterAd"));
}

TEST_F(MissionClearPopupTest, BrokenCoolDownPartsLeaveTheBoosterAvailable) {
    struct Row {
        const char* what;
        int y, mo, d, h, mi, s;
    };
    // Each row holds a date or time that does not exist: month 13, 31 June and hour 25. Such
    // values can't be measured against the clock, and the far year must not lead to an endless
    // wait.
    const Row rows[] = {
        {"month 13 of a far year", 9999, 13, 1, 0, 0, 0},
        {"no such day", 2026, 6, 31, 11, 0, 0},
        {"no such hour", 2026, 6, 10, 25, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        player->SetRewardYear(r.y);
        player->SetRewardMonth(r.mo);
        player->SetRewardDay(r.d);
        player->SetRewardHour(r.h);
        player->SetRewardMinute(r.mi);
        player->SetRewardSecond(r.s);
        MissionClearPopup* p = Result(5, 1);
        ASSERT_NE(p, nullptr);
        rt().Step();
        EXPECT_EQ(p->coolRemaining, 0);
        EXPECT_TRUE(UiInspect::IsShown("Popup_MissionClear/Panel/BoosterAd"));
        // The clock stands at 12:00:00 and the cool-down lasts 300 s, so a start of 11:55:00 is
        // one that ends exactly now. Storing it replaces the broken parts, so the next result
        // reads a valid date.
        EXPECT_EQ((engine::DateTime{player->RewardYear(), player->RewardMonth(), player->RewardDay(),
                                    player->RewardHour(), player->RewardMinute(), player->RewardSecond()}),
                  (engine::DateTime{2026, 6, 10, 11, 55, 0}))
            << "the start of a cool-down that has just ended is stored in its place";
        manager->CloseAllPopups();
        rt().Step();
    }
}

TEST_F(MissionClearPopupTest, ASecondReportOfTheSameRewardPaysNothing) {
    player->SetGold(100);
    player->SetItemCross(0);
    MissionClearPopup* p = Result(5, 2);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(player->Gold(), 120);
    // The second argument is the star count before the clear. Passing 0 claims a first clear
    // again, which would pay another 20 gold if the popup did not remember that it had already
    // paid.
    p->GetStars(2, 0);  // the clear reported again to the same popup
    EXPECT_EQ(player->Gold(), 120);
    EXPECT_EQ(player->GetLevelStartCount(5), 2);

    nextRoll = 5;  // a cross
    p->SpecialReward();
    p->SpecialReward();  // the advertisement's reward reported twice
    EXPECT_EQ(player->ItemCross(), 1);
    manager->CloseAllPopups();
    rt().Step();

    // A popup told the stage had no stars before, after the stars were stored: nothing is paid.
    engine::GameObject* g = manager->OpenListed("Popup_MissionClear");
    ASSERT_NE(g, nullptr);
    // This popup is new, so its own memory can't stop the payment; the stars already stored for
    // stage 5 must. The refused report doesn't raise them from 2 to 3 either.
    g->GetComponent<MissionClearPopup>()->GetStars(3, 0);
    EXPECT_EQ(player->Gold(), 120);
    EXPECT_EQ(player->GetLevelStartCount(5), 2);
}

TEST_F(MissionClearPopupTest, NextIsHiddenOnTheLastStage) {
    ASSERT_NE(Result(game::StaticGameSettings::TotalStage, 1), nullptr);
    EXPECT_FALSE(UiInspect::IsShown("Popup_MissionClear/Panel/Next"));
    EXPECT_TRUE(UiInspect::IsShown("Popup_MissionClear/Panel/Replay"));
}

TEST_F(MissionClearPopupTest, LeaveButtonsLoadOnceAndMoveTheStageOnOnce) {
    struct Row {
        const char* button;
        const char* load;
        int stageAfter;
    };
    // Next is the one way out that changes the stage number, from 5 to 6. Replay loads the same
    // scene but keeps 5, and Map goes to the main scene.
    const Row rows[] = {{"Next", "GameScene,0", 6},
                        {"Replay", "GameScene,0", 5},
                        {"Map", "MainScene,100", 5}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.button);
        ASSERT_NE(Result(5, 1), nullptr);
        ASSERT_TRUE(Press(std::string("Popup_MissionClear/Panel/") + r.button));
        // Pressing the same button again and then Next must neither start a second load nor move
        // the stage on after Replay or Map was chosen.
        Press(std::string("Popup_MissionClear/Panel/") + r.button);
        Press("Popup_MissionClear/Panel/Next");
        rt().RunFrames(3);
        EXPECT_EQ(Loads(), 1);
        EXPECT_EQ(Leaving(r.load), 1);
        EXPECT_EQ(game::StageManager::StageNumber, r.stageAfter);
        manager->CloseAllPopups();
        rt().Step();
    }
}

TEST_F(MissionClearPopupTest, TheReviewPromptHoldsTheWayOutUntilItCloses) {
    game::Korv_Tools::Utils::DEBUG::DebugUtils::os_type = game::Korv_Tools::Utils::DEBUG::OSTYPE::AOS;
    engine::Templates::Register("Popup_Rate_Us", [](engine::GameObject& g) {
        game::PopupFrame::Build(g, {600, 400}, "");
        g.AddComponent<ReviewStub>();
    });
    // Progress 20 is above the limit of 15, and this player has neither rated nor been asked, so
    // the prompt is due.
    player->SetPresentLevel(20);
    ASSERT_NE(Result(5, 1), nullptr);
    ASSERT_TRUE(Press("Popup_MissionClear/Panel/Next"));
    rt().RunFrames(3);
    EXPECT_EQ(Loads(), 0) << "waits for the prompt";
    // The day is stored when the prompt opens, not when it closes, so a player who quits with it
    // up is not asked again that day.
    EXPECT_EQ(player->RateUsDay(), 10);
    // The result answers again while the prompt is up; the press only changes the way out.
    Open<MissionClearPopup>()->OnClickNextStage();
    engine::GameObject* review = UiInspect::Find("Popup_Rate_Us");
    ASSERT_NE(review, nullptr);
    // Destroying the prompt directly, without its own close, must still release the pending load;
    // otherwise the player would be stuck on the result.
    engine::GameObject::Destroy(review);
    rt().RunFrames(3);
    EXPECT_EQ(Loads(), 1);
    EXPECT_EQ(game::StageManager::StageNumber, 6) << "one step on, however many presses";
    // Templates are registered globally, so the stub is taken out again before other tests run.
    engine::Templates::Unregister("Popup_Rate_Us");
}

TEST_F(MissionClearPopupTest, ReviewPromptRule) {
    struct Row {
        const char* what;
        int level;
        bool rated;
        engine::DateTime stored;  // year 0: none
        bool due;
    };
    const engine::DateTime none{0, 0, 0, 0, 0, 0};
    // 15 and 14 lie on both sides of the progress limit. The last two rows show that the calendar
    // day counts, not 24 hours: the time of day is not stored at all, and any earlier date makes
    // the prompt due again.
    const Row rows[] = {
        {"progress 15, never asked", 15, false, none, true},
        {"progress 14", 14, false, none, false},
        {"already rated", 40, true, none, false},
        {"asked earlier today", 40, false, {2026, 6, 10, 0, 0, 0}, false},
        {"asked yesterday", 40, false, {2026, 6, 9, 0, 0, 0}, true},
    };
    for (const Row& r : rows) {
        player->SetPresentLevel(r.level);
        player->SetIsRateUs(r.rated);
        player->SetRateUsYear(r.stored.year);
        player->SetRateUsMonth(r.stored.month);
        player->SetRateUsDay(r.stored.day);
        EXPECT_EQ(MissionClearPopup::ReviewDue(*player, {2026, 6, 10, 9, 30, 0}), r.due) << r.what;
    }
}

TEST(MissionClearPopupRules, ItemDrawWeights) {
    // Index 0 is padding because rolls start at 1. Three rolls in ten give each of the kinds 1, 2
    // and 3, and just the top roll gives kind 4, so a colour item comes one time in ten.
    const int expected[11] = {0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4};
    for (int r = 1; r <= 10; ++r) EXPECT_EQ(MissionClearPopup::ItemForRoll(r), expected[r]) << r;
}

// The star chest opens over the result until a leave button was pressed; the developer-page
// button opens the maker's page in the store.
TEST_F(MissionClearPopupTest, TheStarChestAndTheDeveloperPageButtons) {
    for (int stage = 1; stage <= 7; ++stage) player->SetLevelStartCount(stage, 3);  // 21 stars
    engine::UrlOpener::Reset();
    ASSERT_NE(Result(8, 2), nullptr);
    ASSERT_TRUE(Press("Popup_MissionClear/Panel/Pellan"));
    ASSERT_EQ(engine::UrlOpener::Opened().size(), 1u);
    EXPECT_EQ(engine::UrlOpener::Opened()[0], game::StaticGameSettings::MoreGameURL());
    ASSERT_TRUE(Press("Popup_MissionClear/Panel/StarChest"));
    EXPECT_NE(Open<game::StarChestPopup>(), nullptr);
    EXPECT_NE(Open<MissionClearPopup>(), nullptr) << "the result stays beneath";
    manager->CloseAllPopups();
    Seconds(3);

    for (int stage = 9; stage <= 15; ++stage) player->SetLevelStartCount(stage, 3);  // a second chest's stars
    MissionClearPopup* p = Result(8, 2);
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(Press("Popup_MissionClear/Panel/Map"));
    p->OnClickStarChest();  // the loading cover takes the presses by now; the popup refuses it too
    rt().Step();
    EXPECT_EQ(Open<game::StarChestPopup>(), nullptr) << "leaving: no chest";
    engine::UrlOpener::Reset();
}
