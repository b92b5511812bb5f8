/*
 * Checks what a coin box pays for side hits and blasts, how a blast roll maps to a payout, and how
 * long the coin effect stays on the box. Gold gathers in the stage's bonusGold, while the score
 * texts are captured by the fixture's seams.
 */
#include "_GamePlay/_GameBlock/CoinBox.h"

#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "game/_GamePlay/_GameBlock/ObstacleFixture.h"

using namespace game;
using obstacletest::ObstacleTest;

namespace {

TEST_F(ObstacleTest, ACoinBoxPaysEverySideHitAndOneBlastPerPopState) {
    Build(". . .\n. . .\n. . .\n@ 1,1 COIN_BOX n 1\n");
    auto* box = Piece<CoinBox>(1, 1, EID::COIN_BOX);
    ASSERT_NE(box, nullptr);
    box->SidePop(EColor::RED, EDirection::UP);
    box->SidePop(EColor::GREEN, EDirection::LEFT);
    EXPECT_EQ(stage->bonusGold, 20) << "two matches beside it pay 10 each";
    ASSERT_EQ(seams.texts.size(), 2u);
    EXPECT_EQ(seams.texts[0].score, 10);
    EXPECT_EQ(seams.texts[0].color, EColor::BLUE);
    EXPECT_FLOAT_EQ(seams.texts[0].seconds, 0.7f);
    EXPECT_EQ(Played("GetCoin"), 2);

    box->BombPop();
    const int afterBlast = stage->bonusGold;
    // The blast's payout is rolled, so both results are accepted: 20 + 10 = 30 or 20 + 100 = 120.
    EXPECT_TRUE(afterBlast == 30 || afterBlast == 120) << afterBlast;
    box->BombPop();
    EXPECT_EQ(stage->bonusGold, afterBlast) << "one blast pays once";
    EXPECT_EQ(box->hp, 1);
    EXPECT_TRUE(Holds(1, 1, EID::COIN_BOX)) << "it never breaks";
    // The box's hits leave the cell's damage flag unset, so that flag is not what stopped the
    // second blast.
    EXPECT_FALSE(Cell(1, 1)->IsDamagedThisTurn);
}

TEST_F(ObstacleTest, ACoinBoxBlastRollPaysTenCoinsFromNinetySix) {
    struct Case {
        int r, coins, text;
        EColor color;
        float seconds;
    };
    // BlastPayout takes the roll as an argument, so both sides of the 95/96 boundary can be
    // checked without chance. The text shows gold, ten for each coin.
    for (const Case& c : {Case{1, 1, 10, EColor::BLUE, 1.5f}, Case{95, 1, 10, EColor::BLUE, 1.5f},
                          Case{96, 10, 100, EColor::RED, 10.0f}, Case{99, 10, 100, EColor::RED, 10.0f}}) {
        const CoinBox::Payout pay = CoinBox::BlastPayout(c.r);
        EXPECT_EQ(pay.coins, c.coins) << c.r;
        EXPECT_EQ(pay.text, c.text) << c.r;
        EXPECT_EQ(pay.color, c.color) << c.r;
        EXPECT_FLOAT_EQ(pay.seconds, c.seconds) << c.r;
    }
}

TEST_F(ObstacleTest, TheCoinEffectPlaysOnTheBoxAndGoes) {
    Build(". . .\n. . .\n. . .\n@ 1,1 COIN_BOX n 1\n");
    auto* box = Piece<CoinBox>(1, 1, EID::COIN_BOX);
    const int children = box->gameObject()->childCount();
    box->SidePop(EColor::RED, EDirection::UP);
    // The effect is added as a child of the box and must be gone after 64 frames, or children
    // would pile up with every hit.
    EXPECT_EQ(box->gameObject()->childCount(), children + 1);
    rt().RunFrames(64);
    EXPECT_EQ(box->gameObject()->childCount(), children);
}

}  // namespace
