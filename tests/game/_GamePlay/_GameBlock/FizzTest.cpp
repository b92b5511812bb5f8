/*
 * Wears a fizz down to one hit point, arms it with a further hit and waits for it to go off,
 * following AnimationManager::AnimCount throughout. Arming raises that count by one, and going off
 * or leaving the board brings it back to zero. Place builds the board and returns the piece;
 * RunUntilSettled then runs the game until the count is zero.
 */
#include "_GamePlay/_GameBlock/Fizz.h"

#include <gtest/gtest.h>

#include "_GamePlay/_Manager/AnimationManager.h"
#include "game/_GamePlay/_GameBlock/ObstacleFixture.h"

using namespace game;
using obstacletest::ObstacleTest;

namespace {

class FizzTest : public ObstacleTest {
protected:
    Fizz* Place(int hp) {
        Build(". . .\n. . .\n. . .\n@ 1,1 FIZZ n " + std::to_string(hp) + "\n");
        return Piece<Fizz>(1, 1, EID::FIZZ);
    }
    // Gives up at a limit of 200, so a hold that is not released fails the caller's ASSERT_TRUE
    // instead of looping on.
    bool RunUntilSettled() {
        return rt().RunUntil([] { return AnimationManager::AnimCount == 0; }, 200);
    }
};

TEST_F(FizzTest, WornToOneThenArmedThenGoneWithTheCounterBalanced) {
    auto fizzes = Mission(EID::FIZZ, 1);
    Fizz* fizz = Place(2);
    ASSERT_NE(fizz, nullptr);
    fizz->SidePop(EColor::RED, EDirection::UP);
    EXPECT_EQ(fizz->hp, 1);
    EXPECT_FALSE(fizz->isBomb);
    EXPECT_EQ(AnimationManager::AnimCount, 0);

    EndPopState();
    fizz->SidePop(EColor::RED, EDirection::UP);
    EXPECT_TRUE(fizz->isBomb);
    EXPECT_EQ(fizz->hp, 1) << "arming takes no point";
    EXPECT_EQ(AnimationManager::AnimCount, 1);

    EndPopState();
    fizz->BombPop();
    fizz->SidePop(EColor::RED, EDirection::UP);
    EXPECT_EQ(fizz->hp, 1) << "armed, it ignores every hit";
    EXPECT_EQ(AnimationManager::AnimCount, 1);

    ASSERT_TRUE(RunUntilSettled());
    EXPECT_FALSE(Holds(1, 1, EID::FIZZ));
    EXPECT_EQ(fizzes->count, 0);
    EXPECT_EQ(stage->PreScore, 25);
    // A second release would take the count from 0 to -1, so frames run on after the blast to let
    // a late one show.
    rt().RunFrames(60);
    EXPECT_EQ(AnimationManager::AnimCount, 0) << "one release per arming";
}

TEST_F(FizzTest, ItGoesOffWithItsOwnBlastAroundIt) {
    Build(". . . . .\n. . . . .\n. . . . .\n. . . . .\n. . . . .\n@ 2,2 FIZZ n 1\n@ 1,1 BOX n 1\n@ 3,2 BOX n 1\n"
          "@ 2,3 BOX n 1\n");
    Piece<Fizz>(2, 2, EID::FIZZ)->SidePop(EColor::RED, EDirection::UP);
    // Waits for the blast on the cells as well as for the count, since the boxes are read straight
    // after.
    ASSERT_TRUE(rt().RunUntil([&] { return AnimationManager::AnimCount == 0 && !board->IsBombing(); }, 400));
    EXPECT_FALSE(Holds(2, 2, EID::FIZZ));
    EXPECT_FALSE(Holds(1, 1, EID::BOX));
    EXPECT_FALSE(Holds(3, 2, EID::BOX));
    EXPECT_FALSE(Holds(2, 3, EID::BOX));
}

TEST_F(FizzTest, ABlastAtOnePointArmsItToo) {
    Fizz* fizz = Place(1);
    fizz->BombPop();
    EXPECT_TRUE(fizz->isBomb);
    EXPECT_FALSE(fizz->IsBombed);
    ASSERT_TRUE(RunUntilSettled());
    EXPECT_FALSE(Holds(1, 1, EID::FIZZ));
}

TEST_F(FizzTest, ItsExplosionOnAnAlreadyDamagedCellStillRemovesIt) {
    auto fizzes = Mission(EID::FIZZ, 1);
    Fizz* fizz = Place(1);
    fizz->SidePop(EColor::RED, EDirection::UP);
    ASSERT_TRUE(fizz->isBomb);
    // Set after arming, so the mark meets the explosion and not the hit that armed the fizz.
    Cell(1, 1)->IsDamagedThisTurn = true;
    ASSERT_TRUE(RunUntilSettled());
    EXPECT_FALSE(Holds(1, 1, EID::FIZZ)) << "a fizz that went off never stays armed on the board";
    EXPECT_EQ(fizzes->count, 0);
}

TEST_F(FizzTest, TakenOffTheBoardWhileArmedItGivesBackItsHold) {
    Fizz* fizz = Place(1);
    fizz->SidePop(EColor::RED, EDirection::UP);
    ASSERT_EQ(AnimationManager::AnimCount, 1);
    blocks->Clear();
    EXPECT_EQ(AnimationManager::AnimCount, 0);
    // Frames pass after the Clear so that an explosion still pending would show as a count of -1.
    rt().RunFrames(60);
    EXPECT_EQ(AnimationManager::AnimCount, 0);
}

TEST_F(FizzTest, WithoutItsAnimationItGoesOffOnTheNextFrame) {
    Fizz* fizz = Place(1);
    fizz->animator->SetController(nullptr);
    fizz->SidePop(EColor::RED, EDirection::UP);
    EXPECT_EQ(AnimationManager::AnimCount, 1);
    rt().RunFrames(2);
    EXPECT_EQ(AnimationManager::AnimCount, 0);
    EXPECT_FALSE(Holds(1, 1, EID::FIZZ));
}

}  // namespace
