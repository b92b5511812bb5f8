#include "_UI/Popup/BonusPausePopup.h"

#include <gtest/gtest.h>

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

TEST_F(BonusPausePopupTest, LeavingEndsTheBonusStage) {
    game::StageManager::IsFeverOn = true;
    door->OnBonusGamePause();
    rt().Step();
    ASSERT_TRUE(Press("Popup_BonusGamePause/Panel/Map"));
    EXPECT_FALSE(game::StageManager::IsFeverOn);
    EXPECT_EQ(Leaving("ThemeScene"), 1);
}
