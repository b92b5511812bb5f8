#include "_GamePlay/_Manager/MatchSearch.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/_GamePlay/_Manager/BlockManagerFixture.h"

using namespace game;
using boardtest::Picture;
using blockmanagertest::MatchTest;

namespace {

TEST_F(MatchTest, GroupsNeedARunOfThreeOrASquare) {
    struct Case {
        const char* name;
        std::vector<std::string> picture;
        std::vector<std::string> groups;  // cells in flood order
    };
    const Case cases[] = {
        {"three across", {". r r r .", ". . . . ."}, {"1,0 2,0 3,0"}},
        {"three down", {". r .", ". r .", ". r .", ". . ."}, {"1,0 1,1 1,2"}},
        {"two only", {". r r . .", ". . . . ."}, {}},
        {"L of five", {"r r r .", "r . . .", "r . . ."}, {"0,0 1,0 0,1 2,0 0,2"}},
        {"square", {". . . .", ". r r .", ". r r .", ". . . ."}, {"1,1 2,1 1,2 2,2"}},
        {"zig-zag of four", {"r r . .", ". r r .", ". . . ."}, {}},
        {"two groups", {"r r r .", ". . . .", "b b b ."}, {"0,0 1,0 2,0", "0,2 1,2 2,2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        blocks->Clear();
        board->Clear();
        blocks->Init();
        Build(Picture(c.picture));
        EXPECT_EQ(Search(), !c.groups.empty());
        EXPECT_EQ(Groups(), c.groups);
    }
}

// A step that leaves the window's grid follows the cell's own link, wherever it leads: here the
// left side of the first cell is linked to a cell of the same row.
TEST_F(MatchTest, AStepOffTheGridFollowsTheCellsOwnLink) {
    Build(Picture({"r . . r r r", "r . . . . ."}));
    Cell(0, 0)->ConnectTile(Cell(3, 0), EDirection::LEFT);
    EXPECT_TRUE(Search());
    EXPECT_EQ(Groups(), std::vector<std::string>{"0,0 3,0 0,1 4,0 5,0"});
}

TEST_F(MatchTest, RejectedGroupStaysMarkedForTheRestOfTheSearch) {
    Build(Picture({"r r . .", ". r r .", ". . . ."}));
    EXPECT_FALSE(Search());
    EXPECT_TRUE(blocks->popList.empty());
    for (Vector2Int m : {Vector2Int{0, 0}, {1, 0}, {1, 1}, {2, 1}}) EXPECT_TRUE(At(m.x, m.y)->IsMatchMark);
}

TEST_F(MatchTest, BlockAboutToFallBesideARun) {
    // The green block at one end of the red run has a hole below it. Looking LEFT comes before
    // RIGHT, so only the block on the left stops the run.
    struct Case {
        const char* name;
        int column;
        bool found;
    };
    for (const Case& c : {Case{"on the left", 0, false}, Case{"on the right", 4, true}}) {
        SCOPED_TRACE(c.name);
        blocks->Clear();
        board->Clear();
        std::vector<std::string> picture = {". . . . .", ". r r r .", ". . . . ."};
        picture[2][static_cast<size_t>(c.column) * 2] = '_';
        Build(Picture(picture));
        PathDownColumn(c.column, 3);
        ASSERT_TRUE(At(c.column, 1)->IsDropAbleMaybe());
        EXPECT_EQ(Search(), c.found);
        EXPECT_EQ(Groups(), c.found ? std::vector<std::string>{"1,1 2,1 3,1"} : std::vector<std::string>{});
    }
    // Once the left block has landed the run counts.
    GameBlock* faller = At(0, 1);
    Cell(0, 1)->RemoveBlock(faller);
    faller->tile.reset();
    faller->SetTile(Cell(0, 2));
    EXPECT_TRUE(Search());
}

TEST_F(MatchTest, ColourBombsAndCombiningPairsNeverMatch) {
    Build(".y .r .r .- .r .r .y\n"
          ".g .y .g .y .g .y .g\n"
          ".y .g .r .r .r .g .y\n"
          ".g .y .g .y .g .y .g\n"
          "@ 3,0 COLOR_BOMB");
    At(3, 2)->IsCombine = true;
    EXPECT_FALSE(Search());
    EXPECT_FALSE(At(3, 0)->IsMatchMark);
    EXPECT_FALSE(At(3, 2)->IsMatchMark);
    At(3, 2)->IsCombine = false;
    EXPECT_TRUE(Search());
    EXPECT_EQ(Groups(), std::vector<std::string>{"2,2 3,2 4,2"});
}

TEST_F(MatchTest, OnlyTheWindowCountsUnlessTheStartBoardIsBuilt) {
    // Two sections across; the window shows columns 0-8. A red run of five over columns 6-10.
    std::vector<std::string> picture(2);
    for (int x = 0; x < 18; ++x) {
        picture[0] += x ? " " : "";
        picture[0] += x >= 6 && x <= 10 ? "r" : ".";
        picture[1] += x ? " ." : ".";
    }
    Build(Picture(picture));
    EXPECT_TRUE(Search(false));
    EXPECT_EQ(Groups(), std::vector<std::string>{"6,0 7,0 8,0"});
    EXPECT_TRUE(Search(true));
    EXPECT_EQ(Groups(), std::vector<std::string>{"6,0 7,0 8,0 9,0 10,0"});
    board->SetPreViewLeftTopTileMatrix({9, 0});
    EXPECT_FALSE(Search(false));  // 9 and 10 only
}

}  // namespace
