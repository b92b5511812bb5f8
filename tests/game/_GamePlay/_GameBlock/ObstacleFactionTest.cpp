/*
 * Checks that faction pieces are worn down singly but leave the board as a group. The tests hit
 * pieces directly and then call ObstaclePhase(), which fires the ability of each piece in a group
 * whose hit points are all zero and raises the static AnimationManager::FactionCount once per
 * piece. Running frames must bring that count back to zero before the cells are examined for
 * removed pieces.
 */
#include "_GamePlay/_GameBlock/ObstacleFaction.h"

#include <gtest/gtest.h>

#include "_GamePlay/_Manager/AnimationManager.h"
#include "game/_GamePlay/_GameBlock/ObstacleFixture.h"

using namespace game;
using obstacletest::ObstacleTest;

namespace {

class FactionTest : public ObstacleTest {
protected:
    // What the obstacle phase does with the faction groups.
    void ObstaclePhase() {
        for (int group = 0; group <= ObstacleFaction::kLastGroup; ++group) {
            const auto pieces = blocks->GetBlocksToUseID(EID::FACTION);
            bool alive = false, any = false;
            for (GameBlock* b : pieces)
                if (b->etc == group) any = true, alive = alive || b->hp != 0;
            // One standing piece holds back the whole group: hit points of 0, 0 and 1 make alive
            // true, so no ability fires.
            if (!any || alive) continue;
            for (GameBlock* b : pieces)
                if (b->etc == group) {
                    b->ActiveAbility();
                    ++AnimationManager::FactionCount;
                }
        }
    }
};

TEST_F(FactionTest, AGroupGoesInThePhaseAfterItsLastPieceReachesZero) {
    // After the kind come colour, hit points and group: three pieces of group 0 with 1, 1 and 2
    // points, and one piece of group 1.
    Build(". . .\n. . .\n. . .\n@ 0,0 FACTION n 1 0\n@ 1,0 FACTION n 1 0\n@ 2,0 FACTION n 2 0\n"
          "@ 0,2 FACTION n 1 1\n");
    auto factions = Mission(EID::FACTION, 4);
    for (int x = 0; x < 2; ++x) Piece<ObstacleFaction>(x, 0, EID::FACTION)->BombPop();
    auto* last = Piece<ObstacleFaction>(2, 0, EID::FACTION);
    last->BombPop();
    EndPopState();
    ObstaclePhase();
    EXPECT_EQ(AnimationManager::FactionCount, 0) << "one piece of the group still stands";
    for (int x = 0; x < 3; ++x) EXPECT_TRUE(Holds(x, 0, EID::FACTION));

    last->SidePop(EColor::RED, EDirection::UP);
    EXPECT_EQ(last->hp, 0);
    EXPECT_TRUE(Holds(2, 0, EID::FACTION)) << "a piece at 0 waits for its group";
    ObstaclePhase();
    EXPECT_EQ(AnimationManager::FactionCount, 3);
    ASSERT_TRUE(rt().RunUntil([] { return AnimationManager::FactionCount == 0; }, 200));
    for (int x = 0; x < 3; ++x) EXPECT_FALSE(Holds(x, 0, EID::FACTION));
    EXPECT_TRUE(Holds(0, 2, EID::FACTION)) << "another group stays";
    // The mission started at 4 and three pieces left, so 1 remains; the piece of group 1 is not
    // counted.
    EXPECT_EQ(factions->count, 1);
}

TEST_F(FactionTest, ABlastTakesOnePointAndNeverRemovesAPiece) {
    Build(". . .\n. . .\n. . .\n@ 1,1 FACTION n 1 0\n");
    auto* piece = Piece<ObstacleFaction>(1, 1, EID::FACTION);
    piece->BombPop();
    piece->BombPop();
    EXPECT_EQ(piece->hp, 0);
    EndPopState();
    // A hit on a piece already at 0 must neither take it to -1 nor remove it.
    piece->BombPop();
    EXPECT_TRUE(Holds(1, 1, EID::FACTION));
    EXPECT_EQ(piece->hp, 0);
}

TEST_F(FactionTest, AGroupAboveTwoIsStoredAsTwo) {
    Build(". . .\n. . .\n. . .\n@ 1,1 FACTION n 1 7\n");
    EXPECT_EQ(Piece(1, 1, EID::FACTION)->etc, 2);
}

}  // namespace
