/*
 * Checks when a double block regains its lost point. Hits and calls to ActiveAbility alternate,
 * and a hit, even one that costs no hp, makes the next ActiveAbility call pass without healing.
 */
#include "_GamePlay/_GameBlock/DoubleBlock.h"

#include <gtest/gtest.h>

#include "game/_GamePlay/_GameBlock/ObstacleFixture.h"

using namespace game;
using obstacletest::ObstacleTest;

namespace {

TEST_F(ObstacleTest, ADoubleBlockHealsOnlyAfterAQuietPhase) {
    Build(". . .\n. . .\n. . .\n@ 1,1 DOUBLE n 2\n");
    auto* block = Piece<DoubleBlock>(1, 1, EID::DOUBLE);
    ASSERT_NE(block, nullptr);
    block->SidePop(EColor::RED, EDirection::UP);
    EXPECT_EQ(block->hp, 1);
    EXPECT_EQ(Played("DoubleHit"), 1);

    EndPopState();
    block->ActiveAbility();  // the phase of the move that hit it
    EXPECT_EQ(block->hp, 1);
    block->ActiveAbility();  // left alone for a move
    EXPECT_EQ(block->hp, 2);
    EXPECT_EQ(Played("DoubleRecovery"), 1);
    block->ActiveAbility();
    EXPECT_EQ(Played("DoubleRecovery"), 1) << "a whole block does not heal";

    // The healed block takes two hits again: 2 to 1 here, then the blast in a new pop state takes
    // it to 0.
    block->SidePop(EColor::RED, EDirection::UP);
    EndPopState();
    block->BombPop();
    EXPECT_FALSE(Holds(1, 1, EID::DOUBLE)) << "a second hit before healing breaks it";
    EXPECT_EQ(Played("DoubleDestroy"), 1);
}

TEST_F(ObstacleTest, AnIgnoredHitStillKeepsADoubleBlockFromHealing) {
    Build(". . .\n. . .\n. . .\n@ 1,1 DOUBLE n 1\n");
    auto* block = Piece<DoubleBlock>(1, 1, EID::DOUBLE);
    // With the cell already marked as hit, the attack costs no hp, but isDamage is still set.
    // Starting at 1 of 2 hp leaves room to heal, so an unchanged 1 shows the healing was held
    // back.
    Cell(1, 1)->IsDamagedThisTurn = true;
    block->Attacked(1, true);
    EXPECT_EQ(block->hp, 1);
    EXPECT_TRUE(block->isDamage);
    block->ActiveAbility();
    EXPECT_EQ(block->hp, 1);
}

}  // namespace
