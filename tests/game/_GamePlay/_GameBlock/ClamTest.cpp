/*
 * Follows one clam from 3 hp to 0 through side hits and a blast, checking the sound at each stage
 * and the mission count at the end.
 */
#include "_GamePlay/_GameBlock/Clam.h"

#include <gtest/gtest.h>

#include "game/_GamePlay/_GameBlock/ObstacleFixture.h"

using namespace game;
using obstacletest::ObstacleTest;

namespace {

TEST_F(ObstacleTest, AClamOpensAtOnePointAndBreaksAtZero) {
    Build(". . .\n. . .\n. . .\n@ 1,1 CLAM n 3\n");
    auto clams = Mission(EID::CLAM, 1);
    auto* clam = Piece<Clam>(1, 1, EID::CLAM);
    ASSERT_NE(clam, nullptr);
    clam->SidePop(EColor::RED, EDirection::UP);
    EXPECT_EQ(Played("clamOpen"), 0);
    // Ends the pop state between hits so that each one lands: 3 to 2 in silence, 2 to 1 with the
    // opening sound, then 1 to 0, which breaks it.
    EndPopState();
    clam->BombPop();
    EXPECT_EQ(clam->hp, 1);
    EXPECT_EQ(Played("clamOpen"), 1);
    EndPopState();
    clam->SidePop(EColor::RED, EDirection::UP);
    EXPECT_FALSE(Holds(1, 1, EID::CLAM));
    EXPECT_EQ(Played("clamBroken"), 1);
    EXPECT_EQ(clams->count, 0);
}

}  // namespace
