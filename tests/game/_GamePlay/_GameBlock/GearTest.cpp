#include "_GamePlay/_GameBlock/Gear.h"

#include <gtest/gtest.h>

#include "_GamePlay/GameTile.h"
#include "_GamePlay/_GameBlock/GameBlock.h"
#include "_GamePlay/_GameBlock/GearCore.h"
#include "game/_GamePlay/BoardFixture.h"

using namespace game;
using boardtest::BoardTest;

namespace {

class GearTest : public BoardTest {};

// The ring from the left-top cell, clockwise: r y g on top, b on the right, y r on the bottom
// (right to left), p o up the left side; the core in the middle.
constexpr const char* kGearBoard =
    "colours: r\n"
    ".r .y .g\n"
    ".o .- .b\n"
    ".p .r .y\n";

TEST_F(GearTest, AClockwiseGearHandsEveryRingBlockOneCellOn) {
    Build(std::string(kGearBoard) + "@ 0,0 GEAR n 1 0\n@ 2,1 ICE\n");
    ASSERT_EQ(board->gears.size(), 1u);
    board->gears[0]->Moving();
    EXPECT_EQ(Dump(3, 3), ".o .r .y\n.p .* .g\n.r .y .b\n");
    EXPECT_EQ(Cell(1, 1)->NormalBlock()->ID(), EID::GEAR_CORE);  // the core stays
    // The top block slid on with the ring.
    EXPECT_EQ(Cell(2, 1)->GetTopBlockOrNull(), nullptr);
    ASSERT_NE(Cell(2, 2)->GetTopBlockOrNull(), nullptr);
    EXPECT_EQ(Cell(2, 2)->GetTopBlockOrNull()->ID(), EID::ICE);
    EXPECT_EQ(Cell(2, 2)->GetTopBlockOrNull()->Tile(), Cell(2, 2));
    // The gear's own pieces under the ring do not move.
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) EXPECT_EQ(Cell(x, y)->GetBlockOrNULL(EDepth::FLOOR)->ID(), EID::GEAR);
}

TEST_F(GearTest, ACounterClockwiseGearTurnsTheOtherWay) {
    Build(std::string(kGearBoard) + "@ 0,0 GEAR n 1 1\n");
    board->gears[0]->Moving();
    EXPECT_EQ(Dump(3, 3), ".y .g .b\n.r .* .y\n.o .p .r\n");
    // Reversing the gear in between turns it back.
    board->gears[0]->Setting(board->gears[0]->core.get(), true);
    board->gears[0]->Moving();
    EXPECT_EQ(Dump(3, 3), ".r .y .g\n.o .* .b\n.p .r .y\n");
}

}  // namespace

namespace {

TEST_F(GearTest, TappingTheCoreReversesTheNextTurnAndSwapsTheDirectionSprite) {
    Build(std::string(kGearBoard) + "@ 0,0 GEAR n 1 0\n");
    Gear* gear = board->gears[0].get();
    GearCore* core = gear->core.get();
    ASSERT_NE(core, nullptr);
    ASSERT_NE(core->Renderer(), nullptr);
    EXPECT_EQ(core->Renderer()->sprite, gear->clockwise);
    core->OnPointerDown();
    EXPECT_FALSE(gear->isClockwise);
    EXPECT_EQ(core->Renderer()->sprite, gear->counterClockwise);
    gear->Moving();
    EXPECT_EQ(Dump(3, 3), ".y .g .b\n.r .* .y\n.o .p .r\n");
}

TEST_F(GearTest, HighlightLiftsTheGearOnlyForItsRingCells) {
    Build(std::string(kGearBoard) + "@ 0,0 GEAR n 1 0\n");
    Gear* gear = board->gears[0].get();
    gear->SetHighlight(Vector2Int{1, 1}, true);  // the core's cell is not on the ring
    EXPECT_EQ(gear->gearSprite->sortingOrder, 200);
    gear->SetHighlight(Vector2Int{2, 2}, true);
    EXPECT_EQ(gear->gearSprite->sortingOrder, 1200);
    EXPECT_EQ(gear->core->renderer->sortingOrder, 1201);
    gear->SetHighlight(Vector2Int{2, 2}, false);
    EXPECT_EQ(gear->gearSprite->sortingOrder, 200);
}

}  // namespace
