/*
 * Draws small boards, lets the match finder collect the red group and checks how that group is
 * judged: which special it makes, which block is the master, and which blocks are consumed or left
 * over. One table of shapes feeds two parameterised suites; the second takes the shapes that make
 * a special and sends them through Pop() with a chosen swapped block. In both, RedGroup() must run
 * first, because it fills popList. The last test runs one analysis twice with a colour changed in
 * between and compares it with a new one.
 */
#include "_GamePlay/_GameBlock/ShapeAnalysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "_GamePlay/GameTile.h"
#include "_GamePlay/_GameBlock/GameBlock.h"
#include "game/_GamePlay/BoardFixture.h"

using namespace game;
using boardtest::BoardTest;
using boardtest::Picture;

namespace {

// Cell positions as "x,y x,y ..."; sorted when the order does not matter.
std::string Cells(std::vector<Vector2Int> cells, bool sorted) {
    // The order is by x, then y, so a square reads "0,0 0,1 1,0 1,1", column by column. The
    // table's strings must be written in that order to match.
    if (sorted)
        std::sort(cells.begin(), cells.end(), [](Vector2Int a, Vector2Int b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    std::string out;
    for (Vector2Int m : cells) out += (out.empty() ? "" : " ") + std::to_string(m.x) + "," + std::to_string(m.y);
    return out;
}

// One row of the table. Positions are x,y counted from 0 at the picture's first character, with y
// growing by row: a red block starting the second row is "0,1".
struct Shape {
    const char* name;
    std::vector<std::string> picture;  // the red blocks are the group
    EItem special;
    const char* master;    // "" for none; a plain pop of four keeps one that nothing reads
    const char* consumed;  // sorted
    const char* leftover;  // sorted
    const char* swapped;   // a consumed block that is not the master ("" for a plain pop)
};

// Consumed and leftover together make up the whole group. Size alone does not decide the split: a
// square with one beside it consumes all five, while six in a line consume five and leave "5,0",
// and three by two consumes five and leaves "2,0".
const Shape kShapes[] = {
    {"three in a line", {". r r r ."}, EItem::NONE, "", "1,0 2,0 3,0", "", ""},
    {"four across", {". r r r r ."}, EItem::VERTICAL_BOMB, "2,0", "1,0 2,0 3,0 4,0", "", "4,0"},
    {"four down", {". r .", ". r .", ". r .", ". r ."}, EItem::HORIZONTAL_BOMB, "1,1", "1,0 1,1 1,2 1,3", "", "1,3"},
    {"three and one beside", {"r r r .", "r . . ."}, EItem::NONE, "0,0", "0,0 1,0 2,0", "0,1", ""},
    {"square", {"r r .", "r r ."}, EItem::FISH, "0,0", "0,0 0,1 1,0 1,1", "", "1,1"},
    {"five in a line", {"r r r r r"}, EItem::COLOR_BOMB, "0,0", "0,0 1,0 2,0 3,0 4,0", "", "2,0"},
    {"L of five", {"r r r", "r . .", "r . ."}, EItem::RHOMBUS_BOMB, "0,0", "0,0 0,1 0,2 1,0 2,0", "", "2,0"},
    {"T of five", {"r r r", ". r .", ". r ."}, EItem::RHOMBUS_BOMB, "1,0", "0,0 1,0 1,1 1,2 2,0", "", "1,2"},
    {"plus of five", {". r .", "r r r", ". r ."}, EItem::RHOMBUS_BOMB, "1,1", "0,1 1,0 1,1 1,2 2,1", "", "1,0"},
    {"square and one beside", {"r r r", "r r ."}, EItem::FISH, "0,0", "0,0 0,1 1,0 1,1 2,0", "", "2,0"},
    {"four and one beside", {"r r r r .", ". r . . ."}, EItem::VERTICAL_BOMB, "1,0", "0,0 1,0 2,0 3,0", "1,1", "3,0"},
    {"six in a line", {"r r r r r r"}, EItem::COLOR_BOMB, "0,0", "0,0 1,0 2,0 3,0 4,0", "5,0", "4,0"},
    {"three by two", {"r r r", "r r r"}, EItem::FISH, "0,0", "0,0 0,1 1,0 1,1 2,1", "2,0", "2,1"},
};

// GoogleTest finds this function by argument-dependent lookup and prints the shape's name in
// failures instead of its raw bytes.
void PrintTo(const Shape& s, std::ostream* os) { *os << s.name; }

class ShapeAnalysisTest : public BoardTest, public ::testing::WithParamInterface<Shape> {
protected:
    // The red group as the match finder leaves it.
    std::vector<GameBlock*> RedGroup() {
        blocks->ClearPopCondition();
        // The qualified name calls BlockManager's own PopCheck() without virtual dispatch, so an
        // override in the fixture's manager does not run.
        EXPECT_TRUE(blocks->BlockManager::PopCheck(false));
        EXPECT_EQ(blocks->popList.size(), 1u);
        std::vector<GameBlock*> group;
        // The ASSERT macros need a void function, so the checks above cannot stop this one. The
        // guard avoids indexing an empty popList, and the caller then fails on the empty group.
        if (!blocks->popList.empty())
            for (const auto& h : blocks->popList[0]) group.push_back(h.get());
        return group;
    }
    static Vector2Int At(const GameBlock* b) { return b->Tile()->Matrix(); }
};

TEST_P(ShapeAnalysisTest, SpecialMasterAndConsumedBlocks) {
    const Shape& s = GetParam();
    Build(Picture(s.picture));
    const std::vector<GameBlock*> group = RedGroup();
    ASSERT_FALSE(group.empty());

    const std::vector<ItemBlockList> results = group.front()->ItemCreateCheck(group);
    ASSERT_EQ(results.size(), 1u);
    const ItemBlockList& r = results[0];
    EXPECT_EQ(r.eItem, s.special);
    EXPECT_EQ(r.masterBlock ? Cells({At(r.masterBlock.get())}, false) : "", s.master);
    std::vector<Vector2Int> consumed, leftover;
    for (const auto& h : r.removeBlocks) consumed.push_back(At(h.get()));
    // What the result does not consume is found by comparing block pointers, which makes leftover
    // the group minus removeBlocks.
    for (GameBlock* b : group)
        if (std::none_of(r.removeBlocks.begin(), r.removeBlocks.end(), [b](const auto& h) { return h.get() == b; }))
            leftover.push_back(At(b));
    EXPECT_EQ(Cells(consumed, true), s.consumed);
    EXPECT_EQ(Cells(leftover, true), s.leftover);
}

// The shapes that make a special.
class SwappedMasterTest : public ShapeAnalysisTest {};

TEST_P(SwappedMasterTest, SwappedPlainBlockBecomesTheMaster) {
    const Shape& s = GetParam();
    Build(Picture(s.picture));
    // Called for its effect on popList; the returned group is not needed here.
    RedGroup();
    GameTile* swapped = nullptr;
    for (const auto& h : blocks->blockList)
        if (Cells({At(h.get())}, false) == s.swapped) swapped = h->Tile();
    ASSERT_NE(swapped, nullptr);
    // This names the swapped block, and it must be set before Pop() chooses the master. For four
    // across the table has "2,0" as master without a swap, but "4,0" is expected here.
    blocks->firstBlock = swapped->NormalBlock();
    blocks->Pop();
    ASSERT_EQ(blocks->itemList.size(), 1u);
    EXPECT_EQ(Cells({blocks->itemList[0].matrix}, false), s.swapped);
    // The special keeps the swapped block itself: the item points to the block that still stands
    // in that cell after Pop().
    EXPECT_EQ(blocks->itemList[0].block.get(), swapped->NormalBlock());
    EXPECT_TRUE(swapped->NormalBlock()->IsMasterBlock());
}

// Test names may not contain spaces, so "L of five" becomes "L_of_five". Names must also be unique
// within a suite, so two shapes cannot share one.
std::string NameOf(const ::testing::TestParamInfo<Shape>& info) {
    std::string name = info.param.name;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

std::vector<Shape> SpecialShapes() {
    std::vector<Shape> out;
    for (const Shape& s : kShapes)
        if (s.special != EItem::NONE) out.push_back(s);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShapeAnalysisTest, ::testing::ValuesIn(kShapes), NameOf);
INSTANTIATE_TEST_SUITE_P(Shapes, SwappedMasterTest, ::testing::ValuesIn(SpecialShapes()), NameOf);

}  // namespace

// An analysis judges each cell once per run; run again after the board changed, it must judge
// the board as it is then, exactly like a new analysis of the same group.
TEST_F(BoardTest, AnAnalysisRunAgainReadsTheBoardAfresh) {
    Build(Picture({"r r r r r"}));
    blocks->ClearPopCondition();
    ASSERT_TRUE(blocks->BlockManager::PopCheck(false));
    ASSERT_EQ(blocks->popList.size(), 1u);
    std::vector<GameBlock*> group;
    for (const auto& h : blocks->popList[0]) group.push_back(h.get());
    ShapeAnalysis analysis(group);
    const std::vector<ItemBlockList> before = analysis.Run();
    ASSERT_EQ(before.size(), 1u);
    EXPECT_EQ(before[0].eItem, EItem::COLOR_BOMB);

    // Recolouring in place keeps all five pointers valid, so both analyses below get the same
    // group and only the board differs from the first run.
    Cell(3, 0)->NormalBlock()->color = EColor::GREEN;  // now four red in a row, then one apart
    const std::vector<ItemBlockList> again = analysis.Run();
    const std::vector<ItemBlockList> fresh = ShapeAnalysis(group).Run();
    ASSERT_EQ(again.size(), fresh.size());
    for (std::size_t i = 0; i < fresh.size(); ++i) {
        EXPECT_EQ(again[i].eItem, fresh[i].eItem) << i;
        EXPECT_EQ(again[i].masterBlock, fresh[i].masterBlock) << i;
        EXPECT_EQ(again[i].removeBlocks, fresh[i].removeBlocks) << i;
    }
    ASSERT_FALSE(again.empty());
    // Agreement with the new analysis is not enough by itself; the result must also show that the
    // broken line no longer makes the five-in-a-line bomb.
    EXPECT_NE(again[0].eItem, EItem::COLOR_BOMB);
}
