#include "05.Controllers/SavingAnim.h"

#include <gtest/gtest.h>

#include "game/_Small Function/PlayerDataFixture.h"

using game::SavingAnim;

TEST(SavingAnim, AmountsPerNewlyEarnedStar) {
    struct Case {
        int stored, before, get;
        std::vector<int> amounts;
    };
    const Case cases[] = {
        {0, 0, 3, {30, 60, 90}},     // first clear with 3 stars: 180
        {0, 1, 3, {60, 90}},         // replay raising 1 star to 3: 150
        {0, 0, 1, {30}},
        {0, 2, 2, {}},               // replay with no new star
        {0, 3, 1, {}},               // a worse replay
        {8950, 0, 3, {30, 20}},      // the capacity cuts the second star, the third adds nothing
        {9000, 0, 3, {}},            // a full box takes nothing
        {8999, 2, 3, {1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SavingAnim::Amounts(c.stored, c.before, c.get), c.amounts)
            << c.stored << " " << c.before << "->" << c.get;
}

class SavingAnimTest : public PlayerDataTest {};

TEST_F(SavingAnimTest, StoresTheCoinsAtOnceAndKeepsThemOverALaunch) {
    game::PlayerData* player = Create();
    player->LoadData();
    EXPECT_EQ(SavingAnim::StartAnim(*player, 0, 3), 180);
    EXPECT_EQ(SavingAnim::StartAnim(*player, 1, 3), 150);
    EXPECT_EQ(player->SavingCoin(), 330);
    EXPECT_EQ(Launch()->SavingCoin(), 330);
}

TEST_F(SavingAnimTest, StopsAtTheCapacity) {
    game::PlayerData* player = Create();
    player->LoadData();
    player->SetSavingCoin(8950);
    EXPECT_EQ(SavingAnim::StartAnim(*player, 0, 3), 50);
    EXPECT_EQ(player->SavingCoin(), 9000);
    EXPECT_EQ(SavingAnim::StartAnim(*player, 0, 3), 0);
    EXPECT_EQ(player->SavingCoin(), 9000);
}
