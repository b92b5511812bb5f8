/*
 * Checks the saving box's gauge and text as plain functions of the coin count, without a scene.
 */
#include "_UI/City/SavingBoxStatus.h"

#include <gtest/gtest.h>

using game::SavingBoxStatus;

TEST(SavingBoxStatus, GaugeHasAQuarterMinimumOnceTheBoxHoldsCoins) {
    // A quarter of 9000 is 2250, so 100 coins, about 0.01 by share, are raised to 0.25, while 0
    // stays empty.
    const std::pair<int, float> cases[] = {{0, 0.0f}, {100, 0.25f}, {2250, 0.25f}, {4500, 0.5f}, {9000, 1.0f}};
    for (auto [coins, fill] : cases) EXPECT_FLOAT_EQ(SavingBoxStatus::GaugeFill(coins), fill) << coins;
}

TEST(SavingBoxStatus, TextShowsTheCoinsAgainstTheCapacity) {
    EXPECT_EQ(SavingBoxStatus::StatusText(0), "0 / 9000");
    EXPECT_EQ(SavingBoxStatus::StatusText(4500), "4500 / 9000");
}
