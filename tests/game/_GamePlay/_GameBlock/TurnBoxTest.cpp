/*
 * Toggles a turn box with ActiveAbility() and checks that hits cost points only while it is open.
 * The red box shows the state in its colour: NONE when closed, RED when open again.
 */
#include "_GamePlay/_GameBlock/TurnBox.h"

#include <gtest/gtest.h>

#include "game/_GamePlay/_GameBlock/ObstacleFixture.h"

using namespace game;
using obstacletest::ObstacleTest;

namespace {

TEST_F(ObstacleTest, ATurnBoxTakesDamageOnlyWhileOpen) {
    Build(". . .\n. . .\n. . .\n@ 1,1 TURN_BOX r 3\n@ 0,0 TURN_BOX b 3\n");
    auto* box = Piece<TurnBox>(1, 1, EID::TURN_BOX);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->property.popProperty.SidePop && box->property.popProperty.BombPop) << "placed RED, it is open";

    box->ActiveAbility();
    EXPECT_EQ(box->color, EColor::NONE);
    box->BombPop();
    box->SidePop(EColor::RED, EDirection::UP);
    EXPECT_EQ(box->hp, 3) << "closed, neither a blast over it nor a match beside it harms it";
    EXPECT_FALSE(Cell(1, 1)->IsDamagedThisTurn);

    box->ActiveAbility();
    EXPECT_EQ(box->color, EColor::RED);
    // This hit can count without an EndPopState() before it, because the closed box left the
    // cell's damage mark unset.
    box->SidePop(EColor::RED, EDirection::UP);
    EXPECT_EQ(box->hp, 2);
    EXPECT_EQ(Played("TurnDestroy"), 1);

    auto* other = Piece<TurnBox>(0, 0, EID::TURN_BOX);
    other->ActiveAbility();
    EXPECT_EQ(other->color, EColor::BLUE) << "other colours keep their state";
}

}  // namespace
