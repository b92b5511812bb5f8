/*
 * Builds small boards from text, lets them group their rails into unions by order, and turns the
 * unions with Moving. A union is either an open chain, whose last block comes back in at the head,
 * or a ring, whose blocks just go round. Moving changes the cells' stacks at once, so Dump shows
 * the result before any frame has run, while the blocks' positions follow over later frames.
 * ExpectConsistentStacks is called after the moves because a block and its cell point at each
 * other and both sides have to be updated.
 */
#include "_GamePlay/RailUnion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "_GamePlay/GameTile.h"
#include "_GamePlay/Rail.h"
#include "_GamePlay/_GameBlock/GameBlock.h"
#include "game/_GamePlay/BoardFixture.h"

using namespace game;
using boardtest::BoardTest;

namespace {

class RailUnionTest : public BoardTest {
protected:
    // Every block in a cell's stack points back at that cell, and every block on the board
    // stands in exactly one stack.
    void ExpectConsistentStacks() const {
        std::map<const GameBlock*, int> stacks;
        for (const auto& h : board->tileDictionary.Ordered()) {
            for (const auto& b : h->blocks) {
                if (!b) continue;
                EXPECT_EQ(b->Tile(), h.get()) << "block in the stack of (" << h->Matrix().x << ", " << h->Matrix().y << ")";
                ++stacks[b.get()];
            }
        }
        // Blocks without a cell are passed over. The map gives 0 for a block missing from the
        // stacks and 2 for one standing in two cells, so either mistake fails the comparison with
        // 1.
        for (const auto& b : blocks->blockList) {
            if (!b || !b->Tile()) continue;
            EXPECT_EQ(stacks[b.get()], 1) << "block of (" << b->Tile()->Matrix().x << ", " << b->Tile()->Matrix().y << ")";
        }
    }
    // Lists the cells in the order of the union's rails, which is what the tests on heads and
    // walks compare.
    std::vector<Vector2Int> Cells(const RailUnion& u) const {
        std::vector<Vector2Int> out;
        for (const auto& r : u.rails) out.push_back(r->railOnMatrix.matrix);
        return out;
    }
    EID TopAt(int x, int y) const {
        const GameBlock* top = Cell(x, y)->GetTopBlockOrNull();
        return top ? top->ID() : EID::NONE;
    }
};

// Rails: "@ x,y RAIL power kind order*10"; kind 2 is LEFT_TO_RIGHT.
constexpr const char* kChain =
    "colours: r\n"
    ".r .y .g\n"
    "@ 2,0 RAIL 1 2 10\n"
    "@ 0,0 RAIL 1 2 10\n"
    "@ 1,0 RAIL 1 2 10\n";

TEST_F(RailUnionTest, AChainRunsFromItsHeadWhateverThePlacingOrder) {
    Build(kChain);
    ASSERT_EQ(board->railUnions.size(), 1u);
    const RailUnion& u = board->railUnions[0];
    EXPECT_FALSE(u.isCircle);
    // The text gives ten times the order, so 10 there is order 1 here.
    EXPECT_EQ(u.order, 1);
    EXPECT_EQ(u.Power(), 1);
    EXPECT_EQ(Cells(u), (std::vector<Vector2Int>{{0, 0}, {1, 0}, {2, 0}}));
    EXPECT_EQ(u.rails[0]->PreRail(), nullptr);
    EXPECT_EQ(u.rails[0]->NextRail(), u.rails[1].get());
    EXPECT_EQ(u.rails[2]->PreRail(), u.rails[1].get());
    EXPECT_EQ(u.rails[2]->NextRail(), nullptr);
}

TEST_F(RailUnionTest, AChainStepShiftsEveryCellAndBringsTheLastBackAtTheHead) {
    Build(kChain);
    board->railUnions[0].Moving();
    EXPECT_EQ(Dump(3, 1), ".g .r .y\n");
    ExpectConsistentStacks();
    // The wrapped block comes in through its passage from half a cell left of the head (the
    // chain leaves by RIGHT) and rests there.
    GameBlock* wrapped = Cell(0, 0)->NormalBlock();
    const float head = Cell(0, 0)->GetPosition().x;
    bool enteredFromTheLeft = false;
    for (int i = 0; i < 40; ++i) {
        rt().Step();
        // The entry position lasts for a moment only, so each frame is sampled and a single hit is
        // kept. The distance 0.4 is half of a 0.8 wide cell.
        enteredFromTheLeft |= std::abs(wrapped->gameObject()->localPosition().x - (head - 0.4f)) < 1e-4f;
    }
    EXPECT_TRUE(enteredFromTheLeft);
    EXPECT_FLOAT_EQ(wrapped->gameObject()->localPosition().x, head);
    EXPECT_EQ(Dump(3, 1), ".g .r .y\n");
    EXPECT_FALSE(Cell(0, 0)->NormalBlock()->isTunnel);
    ExpectConsistentStacks();
    // A second step needs the passage of the first to be over, which the cleared isTunnel has just
    // shown.
    board->railUnions[0].Moving();
    EXPECT_EQ(Dump(3, 1), ".y .g .r\n");
    ExpectConsistentStacks();
}

TEST_F(RailUnionTest, EmptyPlacesAndTopBlocksMoveAlong) {
    Build(
        "colours: r\n"
        ".r ._ .g\n"
        "@ 0,0 ICE\n"
        "@ 2,0 JAIL\n"
        "@ 0,0 RAIL 1 2 10\n@ 1,0 RAIL 1 2 10\n@ 2,0 RAIL 1 2 10\n");
    board->railUnions[0].Moving();
    // The gap travels like a block: it leaves (1, 0) for (2, 0), while red takes its ice to (1,
    // 0).
    EXPECT_EQ(Dump(3, 1), ".g .r .-\n");
    // The last cell's block and the jail on it came in at the head together.
    EXPECT_EQ(TopAt(0, 0), EID::JAIL);
    EXPECT_EQ(TopAt(1, 0), EID::ICE);
    EXPECT_EQ(TopAt(2, 0), EID::NONE);
    ExpectConsistentStacks();
    rt().RunFrames(40);
    ExpectConsistentStacks();
}

TEST_F(RailUnionTest, ALoopStartsAtItsRightmostTopmostPieceAndTurnsWithoutAPassage) {
    // A clockwise ring over 2 x 2 cells; only the piece at (1, 0) has power 2.
    Build(
        "colours: r\n"
        ".r .y\n"
        ".g .b\n"
        "@ 0,0 RAIL 1 7 30\n"   // DOWN_TO_RIGHT
        "@ 0,1 RAIL 1 11 30\n"  // RIGHT_TO_UP
        "@ 1,1 RAIL 1 12 30\n"  // UP_TO_LEFT
        "@ 1,0 RAIL 2 8 30\n"); // LEFT_TO_DOWN
    ASSERT_EQ(board->railUnions.size(), 1u);
    const RailUnion& u = board->railUnions[0];
    EXPECT_TRUE(u.isCircle);
    // The list of a ring is not its walking order: it runs by column from the right, then
    // downwards. The blocks follow the links instead, (1, 0) to (1, 1) to (0, 1) to (0, 0) and
    // back.
    EXPECT_EQ(Cells(u), (std::vector<Vector2Int>{{1, 0}, {1, 1}, {0, 0}, {0, 1}}));
    EXPECT_EQ(u.Power(), 2);
    board->railUnions[0].Moving();
    // Red goes right, yellow down, blue left and green up, one cell each.
    EXPECT_EQ(Dump(2, 2), ".g .r\n.b .y\n");
    for (int x = 0; x < 2; ++x)
        for (int y = 0; y < 2; ++y) EXPECT_FALSE(Cell(x, y)->NormalBlock()->isTunnel);
    ExpectConsistentStacks();
}

TEST_F(RailUnionTest, OnlyTheChainOfTheFirstHeadStaysInTheUnion) {
    Build(
        "colours: r\n"
        ".r .y\n"
        ".g .b\n"
        "@ 0,1 RAIL 1 2 10\n@ 1,1 RAIL 1 2 10\n"
        "@ 0,0 RAIL 1 2 10\n@ 1,0 RAIL 1 2 10\n");
    const RailUnion& u = board->railUnions[0];
    // Both rows have a head under the same order; the row placed first is kept, and the upper row
    // holds still when the union moves.
    EXPECT_EQ(Cells(u), (std::vector<Vector2Int>{{0, 1}, {1, 1}}));
    board->railUnions[0].Moving();
    EXPECT_EQ(Dump(2, 2), ".r .y\n.b .g\n");
    ExpectConsistentStacks();
}

TEST_F(RailUnionTest, LinksRunningIntoACycleNeitherHangNorLoseBlocks) {
    // (0,0) -> (1,0) -> (1,1) -> back up to (1,0): the chain takes each cell once and its last
    // piece hands on to the head.
    Build(
        "colours: r\n"
        ".r .y\n"
        ".- .g\n"
        "@ 0,0 RAIL 1 2 10\n"   // LEFT_TO_RIGHT
        "@ 1,0 RAIL 1 8 10\n"   // LEFT_TO_DOWN
        "@ 1,1 RAIL 1 3 10\n"); // DOWN_TO_UP
    const RailUnion& u = board->railUnions[0];
    EXPECT_FALSE(u.isCircle);
    EXPECT_EQ(Cells(u), (std::vector<Vector2Int>{{0, 0}, {1, 0}, {1, 1}}));
    // The last link leads back into the chain, so a walk along NextRail that waits for null would
    // not end here. Moving still sends green from (1, 1) to the head at (0, 0), not along this
    // link.
    EXPECT_EQ(u.rails[2]->NextRail(), u.rails[1].get());
    board->railUnions[0].Moving();
    EXPECT_EQ(Cell(0, 0)->NormalBlock()->Color(), EColor::GREEN);
    EXPECT_EQ(Cell(1, 0)->NormalBlock()->Color(), EColor::RED);
    EXPECT_EQ(Cell(1, 1)->NormalBlock()->Color(), EColor::YELLOW);
    ExpectConsistentStacks();
}

TEST_F(RailUnionTest, TwoRingsUnderOneOrderTurnOnlyTheFirstRing) {
    // Two clockwise 2 x 2 rings side by side; the walk from the rightmost piece stays on its ring.
    Build(
        "colours: r\n"
        ".r .y .o .p\n"
        ".g .b .r .y\n"
        "@ 0,0 RAIL 1 7 10\n@ 0,1 RAIL 1 11 10\n@ 1,1 RAIL 1 12 10\n@ 1,0 RAIL 1 8 10\n"
        "@ 2,0 RAIL 1 7 10\n@ 2,1 RAIL 1 11 10\n@ 3,1 RAIL 1 12 10\n@ 3,0 RAIL 1 8 10\n");
    ASSERT_EQ(board->railUnions.size(), 1u);
    EXPECT_TRUE(board->railUnions[0].isCircle);
    board->railUnions[0].Moving();
    // The right ring holds the rightmost piece and turns; the two left columns stay as they were.
    EXPECT_EQ(Dump(4, 2), ".r .y .r .o\n.g .b .y .p\n");
    ExpectConsistentStacks();
}

TEST_F(RailUnionTest, APieceWithoutAKindLinksToNothingAndKeepsItsBlock) {
    Build("colours: r\n.r .y\n! 0 10037 100\n@ 1,0 RAIL 1 2 20\n");
    ASSERT_EQ(board->railUnions.size(), 2u);
    const RailUnion& broken = board->railUnions[0];
    EXPECT_EQ(broken.rails.size(), 1u);
    EXPECT_EQ(broken.rails[0]->NextRail(), nullptr);
    board->railUnions[0].Moving();
    board->railUnions[1].Moving();
    // Both unions hold a single piece. The kindless one has nowhere to send its block, and in the
    // other the last cell is also the head, so yellow comes back to its own place.
    EXPECT_EQ(Dump(2, 1), ".r .y\n");
    ExpectConsistentStacks();
}

TEST_F(RailUnionTest, APowerBeyondTheLimitIsCapped) {
    Build("colours: r\n.r .y\n! 0 10037 100002\n@ 1,0 RAIL 1 2 10\n");
    // An excessive power is cut down to the limit and not refused: the union still exists.
    EXPECT_EQ(board->railUnions[0].Power(), RailUnion::kMaxPower);
}

}  // namespace
