/*
 * Drives a MapEditor the way a user would: choose a brush, press, move and release on view tiles,
 * then compare the model cells with what the stroke should have left. The brush setters decide
 * what the next stroke paints, so they come before the press. Rails, tunnels and conflicting
 * objects are put straight into the links or the stage record, since the tests are about how
 * strokes treat them.
 */
#include "_GamePlay/_MapEditor/EditImageTile.h"

#include <gtest/gtest.h>

#include "game/_GamePlay/_MapEditor/EditorFixture.h"

namespace game {
namespace {

using test::EditorTest;
using test::ViewIndex;

class EditImageTileTest : public EditorTest {
protected:
    // The base set-up goes first because Open needs the block data source and the tablet container
    // it prepares.
    void SetUp() override {
        EditorTest::SetUp();
        editor_ = &Open(Plain());
    }
    // One press-and-release on the cell.
    void Tap(Vector2Int cell) {
        editor_->PointerPress(ViewIndex(*editor_, cell));
        editor_->PointerRelease();
    }
    // Reads the model, not the view tile; null means that the layer is empty.
    std::shared_ptr<BlockInfo> At(Vector2Int cell, EDepth depth = EDepth::NORMAL) const {
        return editor_->Cell(cell)->GetObjectOrNull(depth);
    }
    // Not owned. Open destroys the editor opened before, so the pointer must be set again after
    // each call.
    MapEditor* editor_ = nullptr;
};

TEST_F(EditImageTileTest, ASweepPaintsEachTileOncePerPass) {
    editor_->SetGravityMode(EDirection::LEFT);
    // View indices run along rows of 9, so 0, 1 and 2 are (0, 0), (1, 0) and (2, 0).
    editor_->PointerPress(0);
    editor_->PointerMoveTo(1);
    editor_->PointerMoveTo(2);
    EXPECT_EQ(editor_->Cell({1, 0})->DropDirection(), EDirection::LEFT);
    EXPECT_EQ(editor_->Cell({2, 0})->DropDirection(), EDirection::LEFT);

    // An object brush toggles, so a second stroke on a tile shows whether it was painted again.
    editor_->PointerRelease();
    editor_->SetObjectMode(EID::BOX, EColor::NONE, 1, 0);
    // Index 10 is 1 * 9 + 1, the cell (1, 1); 11 is its right neighbour.
    editor_->PointerPress(10);
    editor_->PointerFrame();
    editor_->PointerFrame();
    EXPECT_TRUE(At({1, 1})) << "staying on a tile paints it once";
    editor_->PointerMoveTo(11);
    // The button is still down, so the removal comes from re-entering the tile, not from a new
    // press.
    editor_->PointerMoveTo(10);
    EXPECT_FALSE(At({1, 1})) << "leaving and coming back paints it again";
    editor_->PointerRelease();
}

TEST_F(EditImageTileTest, APressOutsideTheGridPaintsNothing) {
    editor_->SetObjectMode(EID::BOX, EColor::NONE, 1, 0);
    editor_->PointerPress(-1);
    // 30 and 31 are real tiles, (3, 3) and (4, 3): a stroke that began outside stays dead even
    // when it enters the grid.
    editor_->PointerMoveTo(30);
    editor_->PointerMoveTo(31);
    editor_->PointerRelease();
    EXPECT_EQ(editor_->GetCountMissionObj(EID::BOX), 0);
}

// The object brush on one cell, stroke after stroke.
TEST_F(EditImageTileTest, ObjectStrokesPlaceReplaceAndRemove) {
    struct Case {
        const char* what;
        BlockInfo first, second;
        bool held;     // something is held after the second stroke
        // Compared only when held is true; the 0 in the removing rows is a filler.
        int heldHp;
    };
    const Case cases[] = {
        {"same kind and hp removes", {EID::BOX, EColor::NONE, 1, 0}, {EID::BOX, EColor::NONE, 1, 0}, false, 0},
        {"other hp replaces", {EID::BOX, EColor::NONE, 1, 0}, {EID::BOX, EColor::NONE, 3, 0}, true, 3},
        {"other colour counts as the same", {EID::NORMAL, EColor::RED, 1, 0}, {EID::NORMAL, EColor::BLUE, 1, 0}, false, 0},
        {"other kind replaces", {EID::BOX, EColor::NONE, 1, 0}, {EID::OAK, EColor::NONE, 1, 0}, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one editor, so the cell is emptied first. Otherwise the box with 3 hit
        // points left by the second case would meet the third case's first stroke.
        editor_->Cell({3, 3})->Clear();
        editor_->Clear();
        editor_->SetPreMap();
        for (const BlockInfo& b : {c.first, c.second}) {
            editor_->SetObjectMode(b.ID, b.color, b.HP, b.ETC);
            Tap({3, 3});
        }
        const auto held = At({3, 3});
        ASSERT_EQ(held != nullptr, c.held);
        if (held) {
            EXPECT_EQ(std::make_pair(held->ID, held->HP), std::make_pair(c.second.ID, c.heldHp));
        }
        // Compares pointers: view and model must share one object, or both be empty after a
        // removal.
        EXPECT_EQ(editor_->ViewTile(ViewIndex(*editor_, {3, 3})).editTile.GetObjectOrNull(EDepth::NORMAL), held);
    }
}

TEST_F(EditImageTileTest, AnObjectOnAVoidOrLadderCellDoesNothingAtAll) {
    for (const ETileKind kind : {ETileKind::VOID, ETileKind::LADDER}) {
        editor_->ChangeTileKind(kind);
        Tap({2, 2});
        // UP acts as a marker: a stroke that copied the view tile back into the model would
        // overwrite it.
        editor_->Cell({2, 2})->SetDropDirection(EDirection::UP);  // in the model only
        editor_->SetObjectMode(EID::BOX, EColor::NONE, 1, 0);
        Tap({2, 2});
        EXPECT_FALSE(At({2, 2}));
        EXPECT_EQ(editor_->Cell({2, 2})->DropDirection(), EDirection::UP) << "the model is not written";
    }
}

TEST_F(EditImageTileTest, ABrushWithoutAKindOrHitPointsPaintsNothing) {
    // Each pair has one bad value and one good one, so either fault alone must stop the brush.
    for (const auto& [id, hp] : {std::pair{EID::NONE, 1}, std::pair{EID::BOX, -1}}) {
        editor_->SetObjectMode(id, EColor::NONE, hp, 0);
        Tap({2, 2});
        EXPECT_TRUE(editor_->Cell({2, 2})->GetObjectDictionary().empty());
    }
}

TEST_F(EditImageTileTest, FloorObjectsStayOffRailsAndObjectsOffBigObjectsOfTheirLayer) {
    editor_->Links().AddRailInfo({{1, 1}, {1, false, 1, EOneWay::UP_TO_DOWN}});
    editor_->SetObjectMode(EID::TABLET_FLOOR, EColor::NONE, 1, 0);
    // If the kind were in another layer, the rail check below would prove nothing.
    ASSERT_EQ(editor_->Depth(), EDepth::FLOOR);
    Tap({1, 1});
    EXPECT_FALSE(At({1, 1}, EDepth::FLOOR));

    editor_->SetObjectMode(EID::BIG_SIDE, EColor::NONE, 1, 0);
    Tap({4, 4});  // covers (4, 4) to (5, 5) in the NORMAL layer
    editor_->SetObjectMode(EID::BOX, EColor::NONE, 1, 0);
    // A covered cell, not the one the big object was placed on, so the refusal has to come from
    // its extent.
    Tap({5, 5});
    EXPECT_FALSE(At({5, 5}));
    editor_->SetObjectMode(EID::ICE, EColor::NONE, 1, 0);  // another layer
    Tap({5, 5});
    EXPECT_TRUE(At({5, 5}, editor_->Depth()));
}

// A record may hold what the view does not show; a stroke on the cell keeps it.
TEST_F(EditImageTileTest, ObjectsTheViewCannotShowSurviveAStrokeOnTheirCell) {
    // The overlaps are written into the record before opening, because the brush refuses such
    // placements.
    StageMapData d = Plain();
    test::AddObject(d, 101, 32, 601);    // sand (FLOOR) under a rail
    test::AddObject(d, 101, 20037, 304);
    test::AddObject(d, 404, 8, 601);     // a box under a big side
    test::AddObject(d, 404, 16, 601);
    editor_ = &Open(d);
    ASSERT_TRUE(At({1, 1}, EDepth::FLOOR));
    EXPECT_FALSE(editor_->ViewTile(ViewIndex(*editor_, {1, 1})).editTile.IsExistBlock(EDepth::FLOOR));

    editor_->SetGravityMode(EDirection::RIGHT);
    // The gravity brush has no business with objects, yet its stroke must not replace the cell's
    // objects with the fewer ones the view shows.
    Tap({1, 1});
    Tap({4, 4});
    EXPECT_TRUE(At({1, 1}, EDepth::FLOOR));
    EXPECT_TRUE(At({4, 4}));
    // The comma makes ApplyData run before Record is read.
    const StageMapData w = (editor_->ApplyData(), editor_->Record());
    EXPECT_EQ(editor_->GetCountMissionObj(EID::TABLET_FLOOR), 1);
    // 8 is the box added above; it must reach the written record exactly once.
    EXPECT_EQ(std::count(w.object_EtcID.begin(), w.object_EtcID.end(), 8), 1);

    // Painting the cell VOID takes everything, the kept objects too.
    editor_->ChangeTileKind(ETileKind::VOID);
    Tap({1, 1});
    EXPECT_TRUE(editor_->Cell({1, 1})->GetObjectDictionary().empty());
    EXPECT_FALSE(editor_->Links().CheckRailExist({1, 1}, -1));
}

TEST_F(EditImageTileTest, PaintingVoidEmptiesTheCellButLeavesItsBarricade) {
    auto& links = editor_->Links();
    links.AddTunnelInfo({2, 2}, true);
    links.AddTunnelInfo({6, 6}, false);
    links.AddConnectionInfo({{2, 2}, 1, EOneWay::UP_TO_DOWN, 1});
    links.AddBarricadeData({2, 2}, 0);
    editor_->SetObjectMode(EID::BOX, EColor::NONE, 1, 0);
    // Gives the VOID stroke an object to remove, so the empty check means something.
    Tap({2, 2});
    editor_->ChangeTileKind(ETileKind::VOID);
    Tap({2, 2});
    EXPECT_TRUE(editor_->Cell({2, 2})->GetObjectDictionary().empty());
    EXPECT_TRUE(links.TunnelEntrances().empty());
    EXPECT_TRUE(links.TunnelExits().empty()) << "the entrance's exit goes with it";
    EXPECT_TRUE(links.Connections().empty());
    EXPECT_EQ(links.BarricadesHorizontal().size(), 1u);
}

}  // namespace
}  // namespace game
