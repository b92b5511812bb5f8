/*
 * Takes a pond from three hit points down to its removal and checks the duck's tint, its sorting
 * order and the sounds on the way.
 */
#include "_GamePlay/_GameBlock/DuckPond.h"

#include <gtest/gtest.h>

#include "game/_GamePlay/_GameBlock/ObstacleFixture.h"

using namespace game;
using obstacletest::ObstacleTest;

namespace {

TEST_F(ObstacleTest, TheDuckIsTintedByHitPointsAndComesOnTopAtTheLastOne) {
    Build(". . .\n. . .\n. . .\n@ 1,1 RELIC_IN_INVISIBLE_BOX n 3\n");
    auto* pond = Piece<DuckPond>(1, 1, EID::RELIC_IN_INVISIBLE_BOX);
    ASSERT_NE(pond, nullptr);
    pond->hp1Color = {1, 0, 0, 1};
    pond->hp2Color = {0, 1, 0, 1};
    pond->hp3Color = {0, 0, 1, 1};
    pond->ApplySprite();
    EXPECT_EQ(pond->duckRender->color, pond->hp3Color);
    const int box = pond->Renderer()->sortingOrder;
    pond->DuckSortingLayer();
    EXPECT_EQ(pond->duckRender->sortingOrder, box - 1);

    pond->SidePop(EColor::RED, EDirection::UP);
    // Ending the pop state keeps the hits separate: 3 points to 2, then 2 to 1, where the tint is
    // hp1Color and the duck sorts one above the box instead of one below.
    EndPopState();
    pond->SidePop(EColor::RED, EDirection::UP);
    pond->ApplySprite();
    EXPECT_EQ(pond->duckRender->color, pond->hp1Color);
    pond->DuckSortingLayer();
    EXPECT_EQ(pond->duckRender->sortingOrder, box + 1);
    EXPECT_EQ(Played("poolHit"), 2);
    EndPopState();
    pond->SidePop(EColor::RED, EDirection::UP);
    EXPECT_EQ(Played("DuckPond"), 1) << "the last point shows the duck";
    EXPECT_FALSE(Holds(1, 1, EID::RELIC_IN_INVISIBLE_BOX));
}

}  // namespace
