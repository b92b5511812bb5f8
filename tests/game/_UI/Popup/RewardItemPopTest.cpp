/*
 * Creates the item gift twice for one player and expects 3 of each booster, then 6, without a
 * button being pressed or a popup closed.
 */
#include "_UI/Popup/RewardItemPop.h"

#include <gtest/gtest.h>

#include "game/_UI/Popup/DailyRewardsFixture.h"

class RewardItemPopTest : public DailyRewardsTest {};

TEST_F(RewardItemPopTest, ItemGiftPaysThreeOfEachBoosterEveryTimeItIsCreated) {
    for (int round = 1; round <= 2; ++round) {
        manager->Open(game::RewardItemPop::kTemplate);
        rt().Step();
        EXPECT_EQ(player->ItemHammer(), 3 * round);
        EXPECT_EQ(player->ItemCross(), 3 * round);
        EXPECT_EQ(player->ItemBomb(), 3 * round);
        EXPECT_EQ(player->ItemColor(), 3 * round);
    }
}
