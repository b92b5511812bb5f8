/*
 * Covers rope pieces that are linked when the board is built and then go off one after another. A
 * piece's kind says on which sides its previous and next pieces lie, and the build follows these
 * links into an ordered list that is either open or a circle. A hit on a piece with hp 1 starts a
 * chain that spreads along the links in both directions, one link per timed step. The tests
 * therefore advance the clock step by step and check which pieces are gone.
 */
#include "_GamePlay/_GameBlock/ObConnection.h"

#include <gtest/gtest.h>

#include <tuple>

#include "_GamePlay/GameTile.h"
#include "game/_GamePlay/BoardFixture.h"

using namespace game;
using boardtest::BoardTest;

namespace {

// The visible halves are those on the sides named by pre and next: kind 5 has RIGHT and DOWN, so
// right and down are on. Kinds 0 and 13 lie just outside 1 to 12 and must give no side and no
// half.
TEST(ObConnection, TheTwelveRopeKinds) {
    using D = EDirection;
    // kind, pre, next, halves left right up down
    const std::tuple<int, D, D, bool, bool, bool, bool> table[] = {
        {1, D::RIGHT, D::LEFT, true, true, false, false},  {2, D::LEFT, D::RIGHT, true, true, false, false},
        {3, D::DOWN, D::UP, false, false, true, true},     {4, D::UP, D::DOWN, false, false, true, true},
        {5, D::RIGHT, D::DOWN, false, true, false, true},  {6, D::DOWN, D::LEFT, true, false, false, true},
        {7, D::DOWN, D::RIGHT, false, true, false, true},  {8, D::LEFT, D::DOWN, true, false, false, true},
        {9, D::UP, D::RIGHT, false, true, true, false},    {10, D::LEFT, D::UP, true, false, true, false},
        {11, D::RIGHT, D::UP, false, true, true, false},   {12, D::UP, D::LEFT, true, false, true, false},
        {0, D::NONE, D::NONE, false, false, false, false}, {13, D::NONE, D::NONE, false, false, false, false}};
    for (const auto& [kind, pre, next, l, r, u, d] : table) {
        const ObConnection::Shape s = ObConnection::ShapeOf(static_cast<EOneWay>(kind));
        EXPECT_EQ(s.pre, pre) << kind;
        EXPECT_EQ(s.next, next) << kind;
        EXPECT_EQ((std::tuple{s.left, s.right, s.up, s.down}), (std::tuple{l, r, u, d})) << kind;
    }
}

class ObConnectionTest : public BoardTest {
protected:
    ObConnection* Rope(int x, int y) const { return dynamic_cast<ObConnection*>(Cell(x, y)->GetBlockOrNULL(EDepth::TOP)); }
    // 6 / 64 is about 0.094 s, while 5 frames would reach only 0.078 s. The surplus is small
    // enough that even five of these stay short of a sixth step.
    static constexpr long kStep = 6;  // frames of 1/64 s just past one 0.09 s step
};

// Rope 1 running left to right along the top row.
constexpr const char* kStraight =
    "colours: r g b\n. . . . .\n. . . . .\n. . . . .\n"
    "@ 0,0 CONNECTION n 1 102\n@ 1,0 CONNECTION n 1 102\n@ 2,0 CONNECTION n 1 102\n"
    "@ 3,0 CONNECTION n 1 102\n@ 4,0 CONNECTION n 1 102\n";

TEST_F(ObConnectionTest, AStraightRopeIsLinkedInOrderAndItsEndsShowOneHalf) {
    Build(kStraight);
    ASSERT_EQ(board->connectionUnions.size(), 1u);
    const ObConnectionUnion& rope = board->connectionUnions[0];
    EXPECT_FALSE(rope.isCircle);
    ASSERT_EQ(rope.connections.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(rope.connections[static_cast<std::size_t>(i)].get(), Rope(i, 0));
    // The first piece has nothing before it and the last nothing after it, so the outer half is
    // hidden there although the kind alone would show both.
    EXPECT_FALSE(Rope(0, 0)->leftRope->activeSelf());
    EXPECT_TRUE(Rope(0, 0)->rightRope->activeSelf());
    EXPECT_TRUE(Rope(4, 0)->leftRope->activeSelf());
    EXPECT_FALSE(Rope(4, 0)->rightRope->activeSelf());
    EXPECT_FALSE(Rope(2, 0)->upRope->activeSelf());
}

TEST_F(ObConnectionTest, HitInTheMiddleTheRopeGoesOutwardInThreeSteps) {
    Build(kStraight);
    Rope(2, 0)->BombPop();
    Rope(1, 0)->BombPop();  // a second piece at 1 in the same rope: every piece still goes once
    // The first step clears 2 and 1, which were both hit, the second their neighbours 3 and 0, and
    // the third the far end at 4.
    rt().RunFrames(kStep);
    EXPECT_EQ(Rope(2, 0), nullptr);
    EXPECT_EQ(Rope(1, 0), nullptr);  // set off directly, at the same time
    EXPECT_NE(Rope(0, 0), nullptr);
    EXPECT_NE(Rope(3, 0), nullptr);
    rt().RunFrames(kStep);
    EXPECT_EQ(Rope(0, 0), nullptr);
    EXPECT_EQ(Rope(3, 0), nullptr);
    EXPECT_NE(Rope(4, 0), nullptr);
    rt().RunFrames(kStep);
    EXPECT_EQ(Rope(4, 0), nullptr);
}

TEST_F(ObConnectionTest, APieceAtThreeTakesTwoHitsThenTheThirdSetsItOff) {
    Build("colours: r g b\n. . .\n. . .\n. . .\n@ 0,0 CONNECTION n 3 102\n@ 1,0 CONNECTION n 1 102\n");
    ObConnection* piece = Rope(0, 0);
    // Starting from 3, the hits leave 2 and then 1 without starting the chain; only a hit taken at
    // 1 does that.
    for (int expected : {2, 1}) {
        piece->BombPop();
        EXPECT_EQ(piece->hp, expected);
        EXPECT_FALSE(piece->IsChainBomb);
        // The cell's mark is lowered and the blast ended between hits, so that each counts as a
        // separate one.
        Cell(0, 0)->IsDamagedThisTurn = false;
        blocks->BombEnd();
    }
    piece->BombPop();
    EXPECT_TRUE(piece->IsChainBomb);
    // The piece that was hit goes in the first step and its neighbour, never hit itself, in the
    // second.
    rt().RunFrames(2 * kStep);
    EXPECT_EQ(Rope(0, 0), nullptr);
    EXPECT_EQ(Rope(1, 0), nullptr);
}

TEST_F(ObConnectionTest, ACircleGoesFullyTheFarPieceLast) {
    Build("colours: r g b\n. . .\n. . .\n. . .\n"
          "@ 0,0 CONNECTION n 1 207\n@ 1,0 CONNECTION n 1 208\n@ 1,1 CONNECTION n 1 212\n@ 0,1 CONNECTION n 1 211\n");
    // By the table above, kinds 7, 8, 12 and 11 lead from (0, 0) right, down, left and up again,
    // so the walk closes on its starting piece.
    ASSERT_EQ(board->connectionUnions.size(), 1u);
    EXPECT_TRUE(board->connectionUnions[0].isCircle);
    EXPECT_EQ(board->connectionUnions[0].connections.size(), 4u);
    Rope(0, 0)->BombPop();
    // After two steps (0, 0) and both its neighbours have had their turn. (1, 1) is two links away
    // in either direction and goes in the third.
    rt().RunFrames(2 * kStep);
    EXPECT_NE(Rope(1, 1), nullptr);
    rt().RunFrames(kStep);
    for (int x = 0; x < 2; ++x)
        for (int y = 0; y < 2; ++y) EXPECT_EQ(Rope(x, y), nullptr) << x << "," << y;
}

TEST_F(ObConnectionTest, ALoopBackIntoTheMiddleEndsTheWalk) {
    // Head (0,0), then (1,0), (2,0), (2,1), (1,1), whose next is (1,0) again.
    Build("colours: r g b\n. . .\n. . .\n. . .\n"
          "@ 0,0 CONNECTION n 1 302\n@ 1,0 CONNECTION n 1 302\n@ 2,0 CONNECTION n 1 308\n"
          "@ 2,1 CONNECTION n 1 312\n@ 1,1 CONNECTION n 1 311\n");
    ASSERT_EQ(board->connectionUnions.size(), 1u);
    const ObConnectionUnion& rope = board->connectionUnions[0];
    // The walk returns to (1, 0) and not to the head, so this is no circle, and the piece met
    // twice is listed once: 5 entries for 5 cells.
    EXPECT_FALSE(rope.isCircle);
    ASSERT_EQ(rope.connections.size(), 5u);
    EXPECT_EQ(rope.connections.front().get(), Rope(0, 0));
    EXPECT_EQ(rope.connections.back().get(), Rope(1, 1));
    // The second step takes (2, 0) and (1, 1), and both of these link on to (1, 0), which goes in
    // the third.
    Rope(2, 1)->BombPop();
    rt().RunFrames(5 * kStep);
    for (auto [x, y] : {std::pair{1, 0}, {2, 0}, {2, 1}, {1, 1}}) EXPECT_EQ(Rope(x, y), nullptr);
    // Both waves met at (1, 0), so the head was never reached; it no longer links to the
    // pieces that went, so hitting it later sets off only itself.
    ObConnection* head = Rope(0, 0);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->NextConnection(), nullptr);
    head->BombPop();
    rt().RunFrames(kStep);
    EXPECT_EQ(Rope(0, 0), nullptr);
}

}  // namespace
