/*
 * Drives the board's rail and gear turns frame by frame and checks block positions, sounds and the
 * moment a turn ends. MovingRail() and MovingGear() start a turn, the frames that follow carry it
 * on, and IsRailEnd tells the end of both kinds. The runtime makes 64 frames a second, so the
 * frame counts stand for the waits inside a turn.
 */
#include "_GamePlay/_Manager/RailsAndGears.h"

#include <gtest/gtest.h>

#include "game/_GamePlay/_Manager/TileManagerFixture.h"

using namespace game;
using tilemanagertest::BigProbe;
using tilemanagertest::TileManagerTest;

namespace {

class RailsAndGearsTest : public TileManagerTest {};

// ---------------------------------------------------------------- rails and gears

TEST_F(RailsAndGearsTest, RailUnionsAreMadePerOrderInOrderOfFirstAppearance) {
    Build("colours: r\n. . .\n. . .\n@ 0,1 RAIL 1 2 50\n@ 0,0 RAIL 1 2 20\n@ 1,1 RAIL 1 2 50\n@ 1,0 RAIL 3 2 20\n");
    // The last number of a rail gives its order: 50 is order 5 and 20 is order 2. Order 5 stands
    // first because its rail is listed first, not because of its number.
    ASSERT_EQ(board->railUnions.size(), 2u);
    EXPECT_EQ(board->railUnions[0].order, 5);
    EXPECT_EQ(board->railUnions[1].order, 2);
    EXPECT_EQ(board->railUnions[0].rails.size(), 2u);
    EXPECT_EQ(board->railUnions[1].rails[1]->railOnMatrix.matrix, (Vector2Int{1, 0}));
}

TEST_F(RailsAndGearsTest, TheRailTurnStepsEachUnionByItsPowerWithItsWaits) {
    std::vector<std::string> sounds;
    BoardSound::SetPlayer([&](std::string_view clip) {
        if (clip != "BlockDrop") sounds.emplace_back(clip);
    });
    // Power 2 means two steps. Each moves the row one cell along and brings the last block round
    // to the front: r y g, then g r y, then y g r.
    Build("colours: r\n.r .y .g\n@ 0,0 RAIL 2 2 10\n@ 1,0 RAIL 2 2 10\n@ 2,0 RAIL 2 2 10\n");
    EXPECT_TRUE(board->MovingRail());
    EXPECT_FALSE(board->IsRailEnd);
    rt().RunFrames(18);  // 0.28 s
    EXPECT_EQ(Dump(3, 1), ".r .y .g\n");
    rt().RunFrames(3);   // the 0.3 s wait has passed
    EXPECT_EQ(Dump(3, 1), ".g .r .y\n");
    EXPECT_EQ(sounds, (std::vector<std::string>{"RailActive", "Gear"}));
    rt().RunFrames(12);  // blocks settled, but not yet 0.2 s
    EXPECT_EQ(Dump(3, 1), ".g .r .y\n");
    rt().RunFrames(3);
    EXPECT_EQ(Dump(3, 1), ".y .g .r\n");
    EXPECT_FALSE(board->IsRailEnd);
    ASSERT_TRUE(rt().RunUntil([&] { return board->IsRailEnd; }, 64));
    EXPECT_EQ(sounds.size(), 3u);
    // 0.3 s before the first step, 0.2 s after each of the two steps and 0.1 s at the end make 0.8
    // s. The upper bound allows five frames more, as waits end on whole frames.
    EXPECT_GE(rt().time(), 0.3 + 0.2 + 0.2 + 0.1 - 1e-6);
    EXPECT_LT(rt().time(), 0.3 + 0.2 + 0.2 + 0.1 + 5.0 / 64);
}

TEST_F(RailsAndGearsTest, TheRailTurnWaitsUntilNoBlockMoves) {
    Build("colours: r\n.r .y\n. .\n@ 0,0 RAIL 1 2 10\n@ 1,0 RAIL 1 2 10\n");
    GameBlock* busy = Cell(0, 1)->NormalBlock();
    ASSERT_NE(busy, nullptr);
    busy->isMoving = true;
    board->MovingRail();
    rt().RunFrames(64);
    EXPECT_EQ(Dump(2, 1), ".y .r\n");  // the step ran
    EXPECT_FALSE(board->IsRailEnd);    // but waits for the moving block
    busy->isMoving = false;
    ASSERT_TRUE(rt().RunUntil([&] { return board->IsRailEnd; }, 30));
    // The 64 frames with the busy block are the 1.0 s; the waits of 0.2 s and 0.1 s start only
    // once it has stopped.
    EXPECT_GE(rt().time(), 1.0 + 0.2 + 0.1 - 1e-6);
}

TEST_F(RailsAndGearsTest, WithoutRailsTheRailTurnIsOverAtOnce) {
    Build("colours: r\n. .\n");
    EXPECT_FALSE(board->MovingRail());
    EXPECT_TRUE(board->IsRailEnd);
    rt().RunFrames(30);
    EXPECT_TRUE(board->IsRailEnd);
}

TEST_F(RailsAndGearsTest, TheGearTurnMovesEveryGearAndEndsAfterItsWait) {
    std::vector<std::string> sounds;
    BoardSound::SetPlayer([&](std::string_view clip) { sounds.emplace_back(clip); });
    Build("colours: r\n.r .y .g .r .y .g\n.o .- .b .o .- .b\n.p .r .y .p .r .y\n@ 0,0 GEAR n 1 0\n@ 3,0 GEAR n 1 1\n");
    board->MovingGear();
    EXPECT_FALSE(board->IsRailEnd);
    // Each gear turns the 3 x 3 cells from its own corner by one cell, before any frame runs. The
    // left one goes clockwise, so o comes up from below into 0,0; the right one goes the other
    // way, so b comes up into 5,0.
    EXPECT_EQ(Dump(6, 1), ".o .r .y .y .g .b\n");
    EXPECT_EQ(sounds, (std::vector<std::string>{"GearActive"}));
    rt().RunFrames(12);
    EXPECT_FALSE(board->IsRailEnd);
    ASSERT_TRUE(rt().RunUntil([&] { return board->IsRailEnd; }, 3));
}

TEST_F(RailsAndGearsTest, WithoutGearsTheGearTurnIsSilent) {
    std::vector<std::string> sounds;
    BoardSound::SetPlayer([&](std::string_view clip) { sounds.emplace_back(clip); });
    Build("colours: r\n. .\n");
    board->MovingGear();
    // Unlike a rail turn without rails, this one still runs its wait, so the flag is false at
    // first.
    EXPECT_FALSE(board->IsRailEnd);
    ASSERT_TRUE(rt().RunUntil([&] { return board->IsRailEnd; }, 15));
    EXPECT_TRUE(sounds.empty());
}

TEST_F(RailsAndGearsTest, TeardownDuringARailTurnLeavesItEnded) {
    Build("colours: r\n.r .y\n@ 0,0 RAIL 1 2 10\n@ 1,0 RAIL 1 2 10\n");
    board->MovingRail();
    rt().RunFrames(5);
    blocks->Clear();
    board->Clear();
    EXPECT_TRUE(board->IsRailEnd);
    // The turn would have taken about 0.6 s, so a full second shows that nothing left of it
    // changes the flag.
    rt().RunFrames(64);
    EXPECT_TRUE(board->IsRailEnd);
}


}  // namespace
