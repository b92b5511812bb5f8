// Two popups over the board: closing one never frees the board under the other.

#include <gtest/gtest.h>

#include "game/_UI/Popup/InStageFixture.h"

class SwapLockTest : public InStageTest {};

TEST_F(SwapLockTest, ClosingOnePopupKeepsTheBoardLockedUnderAnother) {
    door->OnClickBuyItem(0);
    rt().Step();
    door->OnClickBuyItem(1);
    rt().Step();
    ASSERT_EQ(OpenCount(), 2);
    EXPECT_FALSE(blocks->SwapsAllowed());
    manager->OnBackKey();
    Seconds(0.5f);
    ASSERT_EQ(OpenCount(), 1);
    EXPECT_FALSE(blocks->SwapsAllowed()) << "the first popup still holds the board";
    manager->OnBackKey();
    Seconds(0.5f);
    EXPECT_EQ(OpenCount(), 0);
    EXPECT_TRUE(blocks->SwapsAllowed());
}
