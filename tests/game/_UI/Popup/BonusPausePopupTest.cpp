#include "_UI/Popup/BonusPausePopup.h"

#include <gtest/gtest.h>

#include "engine/SceneManager.h"
#include "game/_UI/Popup/InStageFixture.h"

class BonusPausePopupTest : public InStageTest {};

TEST_F(BonusPausePopupTest, HoldsTheBonusClockWhileOpen) {
    door->OnBonusGamePause();
    rt().Step();
    EXPECT_TRUE(stage->isBonusStageStop);
    manager->OnBackKey();
    rt().Step();
    EXPECT_TRUE(stage->isBonusStageStop) << "the guard keeps it open";
    Seconds(0.35f);
    manager->OnBackKey();
    rt().Step();
    EXPECT_FALSE(stage->isBonusStageStop);
}

// The leave goes to the world map, as the bonus result's does, and the next scene is no bonus
// stage; a second press while the loading screen comes up starts nothing more.
TEST_F(BonusPausePopupTest, LeavingGoesToTheMapAndEndsTheBonusStage) {
    game::StageManager::IsFeverOn = true;
    door->OnBonusGamePause();
    rt().Step();
    ASSERT_TRUE(Press("Popup_BonusGamePause/Panel/Map"));
    EXPECT_FALSE(game::StageManager::IsFeverOn);
    EXPECT_EQ(Leaving("MainScene,100"), 1);
    ASSERT_TRUE(Press("Popup_BonusGamePause/Panel/Map"));
    EXPECT_EQ(Leaving(), 1);
    Seconds(0.1f);
    EXPECT_FALSE(game::StageManager::IsFeverOn) << "nothing is undone while the loading screen comes up";
}

// A leave that cannot be carried out (this test has no world map to load) puts the stage back
// as it was: still the bonus stage, its clock held under the pause popup, which stays open; the
// player can resume or try again.
TEST_F(BonusPausePopupTest, ARefusedLeaveLeavesTheBonusStagePaused) {
    if (engine::SceneManager::IsRegistered("MainScene"))
        GTEST_SKIP() << "an earlier test in this process registered the world map";
    game::StageManager::IsFeverOn = true;
    door->OnBonusGamePause();
    rt().Step();
    ASSERT_TRUE(Press("Popup_BonusGamePause/Panel/Map"));
    ASSERT_EQ(Leaving("MainScene"), 1);
    Seconds(3);
    EXPECT_EQ(Leaving(), 0) << "the loading screen gave up";
    EXPECT_TRUE(game::StageManager::IsFeverOn);
    EXPECT_TRUE(stage->isBonusStageStop) << "the clock runs under the open pause popup";
    EXPECT_NE(engine::ui::UiInspect::Find("Popup_BonusGamePause"), nullptr);
    ASSERT_TRUE(Press("Popup_BonusGamePause/Panel/Map"));
    EXPECT_EQ(Leaving("MainScene"), 1) << "a second try";
    Seconds(3);
    ASSERT_TRUE(Press("Popup_BonusGamePause/Panel/Resume"));
    Seconds(0.5f);
    EXPECT_FALSE(stage->isBonusStageStop);
    game::StageManager::IsFeverOn = false;
}
