/*
 * Drives the map editor as its user would, by choosing a brush, pressing view tiles and switching
 * sections, and then reads the model, the link lists and the panels. The model is 27 x 27 cells,
 * and the view shows one 9 x 9 section of it at a time, so a stroke first passes from a view tile
 * to its model cell. Brushes keep their mode until the next one is set, and a second stroke on the
 * same place often removes what the first one placed. The last tests cover the record's way to the
 * game, the base record and the typed section fields.
 */
#include "_GamePlay/_MapEditor/MapEditor.h"

#include <gtest/gtest.h>

#include "_Module/StageMapCodec.h"
#include "game/_GamePlay/_MapEditor/EditorFixture.h"

namespace game {
namespace {

using test::EditorTest;
using test::ViewIndex;

class MapEditorTest : public EditorTest {
protected:
    // Press and release together make one stroke. The release matters, since a test taps the same
    // cell again and expects a new stroke.
    void Tap(MapEditor& e, Vector2Int cell) {
        e.PointerPress(ViewIndex(e, cell));
        e.PointerRelease();
    }
    // Answers 0 both for a kind that is not listed and for one listed with count 0, so a test that
    // cares about the difference has to walk the list itself.
    static int Missions(const MapEditor& e, EID id) {
        for (const auto& m : e.Panels().GetMissions())
            if (m.eID == id) return m.MissionCount;
        return 0;
    }
};

TEST_F(MapEditorTest, AStageWithoutItsOwnRecordShowsTheBaseRecordAndVoidBeyondIt) {
    StageManager::StageNumber = 3601;  // past the last stage: every stage has its own record
    MapEditor& e = Open();
    const StageMapData& base = *store_.GetMapDataOrNULL(-2);
    EXPECT_EQ(e.Record().tiles, base.tiles);
    // Tile 40 of a board 9 wide is row 4, column 4.
    EXPECT_EQ(e.Cell({4, 4})->TileKind(), StageMapCodec::DecodeTile(base.tiles[40]).kind);
    // The first cell to the right of the base board, the first one below it, and the last cell of
    // the model. Index 27 is past the model and gives a null pointer instead of a VOID cell.
    for (const Vector2Int c : {Vector2Int(9, 0), Vector2Int(0, 9), Vector2Int(26, 26)}) {
        EXPECT_EQ(e.Cell(c)->TileKind(), ETileKind::VOID);
        EXPECT_EQ(e.Cell(c)->DropDirection(), EDirection::DOWN);
    }
    EXPECT_EQ(e.Cell({27, 0}), nullptr);
}

TEST_F(MapEditorTest, ViewTileKShowsItsCellOfTheShownSection) {
    MapEditor& e = Open(Plain());
    e.ChangePreMap(12);  // section (1, 2)
    // The code's tens are the section's column and its units the row, so 12 begins at cell (9,
    // 18). View tile 40 then shows (9 + 4, 18 + 4) = (13, 22).
    for (const int k : {0, 8, 9, 40, 80})
        EXPECT_EQ(e.ViewTile(k).Matrix(), Vector2Int(9 + k % 9, 18 + k / 9)) << k;
    // ShownTile is the way back from a model cell to its view tile, and is null for a cell outside
    // the shown section.
    EXPECT_EQ(e.ShownTile({9, 18}), &e.ViewTile(0));
    EXPECT_EQ(e.ShownTile({0, 0}), nullptr);
}

TEST_F(MapEditorTest, HardClearKeepsTheCellKindsAndDropsEveryObject) {
    StageMapData d = Plain();
    d.tiles[10] = 32;  // (1, 1): START dropping DOWN
    // One object inside a cell, one big object and one barricade: the three are kept in different
    // places, and the clear has to reach all of them.
    test::AddObject(d, 101, 8, 601);
    test::AddObject(d, 303, 16, 601);
    test::AddObject(d, 505, 33, 601);
    MapEditor& e = Open(d);
    e.HardClear();
    e.SetPreMap();
    EXPECT_EQ(e.ViewTile(10).TileKind(), ETileKind::START);
    EXPECT_TRUE(e.ViewTile(10).editTile.GetObjectDictionary().empty());
    EXPECT_TRUE(e.BigObjects().empty());
    EXPECT_TRUE(e.Links().BarricadesHorizontal().empty());
}

TEST_F(MapEditorTest, ABigObjectIsDrawnOnlyWithTheSectionOfItsAnchor) {
    StageMapData d = Plain();
    d.mapSize = 21;
    d.multimapOrder = {0, 10};
    d.tiles.assign(162, 30);
    test::AddObject(d, 803, 16, 601);  // anchor (8, 3), footprint into column 9
    MapEditor& e = Open(d);
    EXPECT_EQ(e.ShownBigObjects().size(), 1u);
    // Section 10 begins at column 9, so part of the footprint lies in it, yet the list is empty
    // because the anchor alone decides.
    e.ChangePreMap(10);
    EXPECT_TRUE(e.ShownBigObjects().empty());
    EXPECT_FALSE(e.CreateBigObjInData({8, 3}, std::make_shared<BlockInfo>(EID::GEAR, EColor::NONE, 1, 0)))
        << "one big object per anchor";
}

TEST_F(MapEditorTest, BigObjectBrushPlacesWhereItFitsAndRemovesWhereItMeetsOne) {
    MapEditor& e = Open(Plain());
    e.SetObjectMode(EID::GEAR, EColor::NONE, 1, 0);
    Tap(e, {2, 2});
    ASSERT_EQ(e.BigObjects().size(), 1u);
    Tap(e, {2, 2});
    EXPECT_TRUE(e.BigObjects().empty()) << "the second press meets the gear and removes it";

    // A 2 x 2 footprint that leaves the section places nothing and removes what it overlaps.
    e.SetObjectMode(EID::BIG_SIDE, EColor::NONE, 1, 0);
    // The footprint covers columns 7 and 8 and rows 0 and 1. From (8, 1) it would reach column 9,
    // so that stroke cannot place anything, but it still meets the object at (8, 1).
    Tap(e, {7, 0});
    ASSERT_EQ(e.BigObjects().size(), 1u);
    Tap(e, {8, 1});
    EXPECT_TRUE(e.BigObjects().empty());
    // With nothing left to meet, the same stroke has no effect at all.
    Tap(e, {8, 1});
    EXPECT_TRUE(e.BigObjects().empty());

    // A tablet 2 x 3 (hit points 3) turned a quarter (extra 1) covers 3 columns and 2 rows.
    e.SetObjectMode(EID::TABLET, EColor::NONE, 3, 1);
    EXPECT_EQ(e.Footprint(EID::TABLET, 3, 1), Vector2Int(3, 2));
    Tap(e, {0, 0});
    ASSERT_EQ(e.BigObjects().size(), 1u);
    // From anchor (0, 0) the tablet covers columns 0 to 2 and rows 0 to 1. (2, 1) is its far
    // corner, (0, 2) lies just below it and (3, 0) just to its right.
    EXPECT_TRUE(e.IsBigObject(Vector2Int(2, 1), EDepth::TABLET));
    EXPECT_FALSE(e.IsBigObject(Vector2Int(0, 2), EDepth::TABLET));
    EXPECT_FALSE(e.IsBigObject(Vector2Int(3, 0), EDepth::TABLET));
}

TEST_F(MapEditorTest, TheFootprintPreviewSaysWhetherTheObjectFits) {
    MapEditor& e = Open(Plain());
    e.SetObjectMode(EID::BIG_SIDE, EColor::NONE, 1, 0);
    e.PointerMoveTo(ViewIndex(e, {3, 3}));
    EXPECT_EQ(e.PreviewCells().size(), 4u);
    EXPECT_TRUE(e.PreviewFits());
    // (4, 4) is the far corner of the 2 x 2 footprint anchored at (3, 3), so one blocked cell is
    // enough to make it unfit.
    e.Cell({4, 4})->InputBlock(EDepth::NORMAL, std::make_shared<BlockInfo>(EID::BOX, EColor::NONE, 1, 0));
    // The pointer leaves and comes back so that the same footprint is worked out again with the
    // box in place.
    e.PointerMoveTo(ViewIndex(e, {3, 4}));
    e.PointerMoveTo(ViewIndex(e, {3, 3}));
    EXPECT_FALSE(e.PreviewFits());
    e.PointerMoveTo(ViewIndex(e, {8, 8}));  // leaves the section: the last preview stays
    EXPECT_EQ(e.PreviewCells().front(), Vector2Int(3, 3));
}

TEST_F(MapEditorTest, ObjectMissionsFollowTheObjectsOnTheGrid) {
    StageMapData d = Plain();
    d.tiles.assign(81, 31);  // VOID
    // These loops leave 40 + 3 + 2 = 45 cells of three kinds that are not VOID. The expected jam
    // count of 44 is one less than that, with one jam on the grid.
    for (int i = 0; i < 40; ++i) d.tiles[static_cast<std::size_t>(i)] = 30;
    for (int i = 40; i < 43; ++i) d.tiles[static_cast<std::size_t>(i)] = 32;
    for (int i = 43; i < 45; ++i) d.tiles[static_cast<std::size_t>(i)] = 33;
    MapEditor& e = Open(d);
    e.SetObjectMode(EID::JAM, EColor::NONE, 1, 0);
    Tap(e, {0, 0});
    EXPECT_EQ(Missions(e, EID::JAM), 44);

    e.SetObjectMode(EID::BIG_SIDE_COLOR, EColor::RED, 1, 0);
    Tap(e, {1, 1});
    Tap(e, {4, 1});
    // Two objects give a count of 10, so one of them counts for 5.
    EXPECT_EQ(Missions(e, EID::BIG_SIDE_COLOR), 10);
    Tap(e, {1, 1});
    Tap(e, {4, 1});
    EXPECT_EQ(Missions(e, EID::BIG_SIDE_COLOR), 0);
    // The entry itself has to go when the last object does; the helper's 0 alone would not tell
    // that from an entry left at 0.
    for (const auto& m : e.Panels().GetMissions()) EXPECT_NE(m.eID, EID::BIG_SIDE_COLOR);
}

TEST_F(MapEditorTest, TheSectionListSetsTheStageSize) {
    MapEditor& e = Open(Plain());
    auto& panels = static_cast<EditorPanelStandIn&>(e.Panels());
    struct Case {
        std::vector<std::pair<int, int>> sections;  // code, order
        int mapSize;
        bool multi;
        std::vector<int> order;
    };
    // The size reaches as far as the farthest section in use: section 11 alone already needs 2 x 2
    // and makes the stage a multi-section one. The play order follows the order numbers, not the
    // codes, hence 0, 10, 1 in the second case.
    const Case cases[] = {
        {{{0, 1}}, 11, false, {0}},
        {{{0, 1}, {10, 2}, {1, 3}}, 22, true, {0, 10, 1}},
        {{{11, 1}}, 22, true, {11}},
    };
    for (const auto& c : cases) {
        // A copy, because switching a section off changes the record's own list while the loop
        // runs. The editor is shared by the cases, so the sections of the case before have to go
        // first.
        const std::vector<int> shown = e.Record().multimapOrder;
        for (const int code : shown) panels.SwitchSectionOff(code);
        for (const auto& [code, order] : c.sections) panels.SetMultiMapSetting(code, order);
        EXPECT_EQ(e.Record().mapSize, c.mapSize);
        EXPECT_EQ(e.IsMultiMap(), c.multi);
        EXPECT_EQ(e.Record().multimapOrder, c.order);
    }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(MapEditorTest, TheBarricadeBrushTakesItsSideFromTheColour) {
    MapEditor& e = Open(Plain());
    e.SetObjectMode(EID::BARRICADE, EColor::GREEN, 1, 0);
    Tap(e, {3, 4});
    // GREEN stands for the right side, and the right edge of (3, 4) is kept as the left edge of
    // (4, 4).
    EXPECT_EQ(e.Links().BarricadesVertical(), std::vector<Vector2Int>{Vector2Int(4, 4)});
    // The check answers false while the edge at the brush's side is taken, and the next stroke
    // there removes the barricade.
    EXPECT_FALSE(e.CheckBarricadeAble(e.ViewTile(ViewIndex(e, {3, 4}))));
    Tap(e, {3, 4});
    EXPECT_TRUE(e.Links().BarricadesVertical().empty());
    e.SetObjectMode(EID::BARRICADE, EColor::PURPLE, 1, 0);  // names no side
    Tap(e, {3, 4});
    EXPECT_TRUE(e.Links().BarricadesVertical().empty() && e.Links().BarricadesHorizontal().empty());
}

TEST_F(MapEditorTest, TheTunnelBrushPlacesEntrancesWithRedAndExitsOtherwise) {
    MapEditor& e = Open(Plain());
    e.SetObjectMode(EID::TUNNEL_EXIT, EColor::NONE, 1, 0);
    Tap(e, {2, 2});
    EXPECT_TRUE(e.Links().TunnelExits().empty()) << "no entrance to pair with";
    e.SetObjectMode(EID::TUNNEL_ENTRANCE, EColor::RED, 1, 0);
    Tap(e, {1, 1});
    // The mode still names an entrance; the colour alone turns this stroke into an exit.
    e.SetObjectMode(EID::TUNNEL_ENTRANCE, EColor::YELLOW, 1, 0);
    Tap(e, {2, 2});
    ASSERT_EQ(e.Links().TunnelExits().size(), 1u);
    Tap(e, {2, 2});
    EXPECT_TRUE(e.Links().TunnelExits().empty());
    EXPECT_TRUE(e.Links().TunnelEntrances().empty()) << "the pair goes together";
}

TEST_F(MapEditorTest, TheRailBrushTogglesItsOrderAndTheEraserClearsTheCell) {
    MapEditor& e = Open(Plain());
    // Selects the rail brush and gives it the piece to lay. Pieces on one cell are told apart by
    // their order.
    const auto rail = [&](int order, EOneWay kind) {
        e.SetObjectMode(EID::RAIL, EColor::NONE, 1, 0);
        e.SetRailProperty({1, false, order, kind});
    };
    rail(1, EOneWay::UP_TO_DOWN);
    Tap(e, {2, 2});
    rail(2, EOneWay::LEFT_TO_RIGHT);
    Tap(e, {2, 2});
    EXPECT_EQ(e.Links().RailOnMatrices().size(), 2u);
    // Order 2 is already on the cell, so the stroke takes that piece away and leaves order 1.
    Tap(e, {2, 2});
    EXPECT_FALSE(e.CheckRailExist({2, 2}, 2));
    EXPECT_TRUE(e.CheckRailExist({2, 2}, 1));
    // The kind NONE makes the brush an eraser, which ignores the order it was given and clears
    // order 1 as well.
    rail(2, EOneWay::NONE);
    Tap(e, {2, 2});
    EXPECT_TRUE(e.Links().RailOnMatrices().empty());

    e.SetObjectMode(EID::TABLET_FLOOR, EColor::NONE, 1, 0);
    Tap(e, {3, 3});
    rail(1, EOneWay::UP_TO_DOWN);
    Tap(e, {3, 3});
    EXPECT_FALSE(e.CheckRailExist({3, 3}, -1)) << "no rail over a FLOOR object";
}

TEST_F(MapEditorTest, TheRopeBrushUnpacksOrderAndDirection) {
    MapEditor& e = Open(Plain());
    // 304 unpacks into order 3 and direction 4, which is UP_TO_DOWN; the 2 before it is the rope's
    // hp.
    e.SetObjectMode(EID::CONNECTION, EColor::NONE, 2, 304);
    Tap(e, {5, 5});
    ASSERT_EQ(e.Links().Connections().size(), 1u);
    EXPECT_EQ(e.Links().Connections()[0], (ConnectInfo{{5, 5}, 2, EOneWay::UP_TO_DOWN, 3}));
    // A second piece with another order and direction is added past the brush, so that the stroke
    // has two pieces to remove.
    e.Links().AddConnectionInfo({{5, 5}, 1, EOneWay::DOWN_TO_UP, 1});
    Tap(e, {5, 5});
    EXPECT_TRUE(e.Links().Connections().empty()) << "a stroke on a rope cell takes every piece there";
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The game plays the edited stage as stage -1 in editor mode: Init switches the mode on and
// every write becomes the data store's test record.
TEST_F(MapEditorTest, TheEditedStageReachesTheGameAsTheTestRecord) {
    // Both components exist before the editor opens, because opening is what switches the editor
    // mode on in the stage.
    auto* stage = engine::GameObject::Create("stage")->AddComponent<StageManager>();
    auto* store = engine::GameObject::Create("data")->AddComponent<DataContainer>();
    store->InitData();
    BoardDataSource::SetCurrent(&source_);
    MapEditor& e = Open(Plain());
    EXPECT_TRUE(stage->isEditorMode);
    e.SetObjectMode(EID::BOX, EColor::NONE, 2, 0);
    Tap(e, {4, 4});
    // An empty answer means the write was accepted. Without it the comparison below would look at
    // a record that was never handed over.
    ASSERT_FALSE(e.ApplyData());
    EXPECT_EQ(*store->GetMapDataOrNULL(-1), e.Record());
}

TEST_F(MapEditorTest, LoadingTheBaseRecordReplacesTheStagesMissions) {
    StageMapData d = Plain();
    d.missions = {50080};  // 5 boxes
    MapEditor& e = Open(d);
    e.SetObjectMode(EID::BOX, EColor::NONE, 1, 0);
    Tap(e, {1, 1});
    e.LoadBaseMap();
    const StageMapData& base = *store_.GetMapDataOrNULL(-2);
    EXPECT_EQ(e.Record().tiles, base.tiles);
    // The box placed before the load is gone from the grid too, so it cannot come back as a
    // mission in the next write.
    EXPECT_EQ(e.GetCountMissionObj(EID::BOX), 0);
    ASSERT_FALSE(e.ApplyData());
    EXPECT_EQ(e.Record().missions, base.missions);
}

TEST_F(MapEditorTest, TheSectionFieldsMoveOnlyOnAWholeNumberAndAColumnPastTheModelShowsNothing) {
    MapEditor& e = Open(Plain());
    // The whole text has to be a number: "1.5" and "2x" are refused although they begin with one.
    // Spaces around the number are accepted, as the " 1 " below shows.
    for (const char* text : {"", "abc", "1.5", "2x"}) {
        EXPECT_FALSE(e.ChangePreX(text)) << text;
        EXPECT_FALSE(e.ChangePreY(text)) << text;
        EXPECT_EQ(e.preMap, Vector2Int(0, 0)) << text;
    }
    EXPECT_TRUE(e.ChangePreY(" 1 "));
    EXPECT_EQ(e.preMap, Vector2Int(0, 1));
    // (0, 9) is the first cell of the section in row 1, so view tile 0 shows it now.
    EXPECT_EQ(e.ShownTile({0, 9}), &e.ViewTile(0));
    // Column 3 lies past the 27 x 27 model: no view tile shows a model cell.
    EXPECT_TRUE(e.ChangePreX("3"));
    // Column 3 would begin at cell 27, one past the last index 26. All cells of the model are
    // tried, so a wrapped or clamped index would be found.
    for (int y = 0; y < MapEditor::kModelCells; ++y)
        for (int x = 0; x < MapEditor::kModelCells; ++x) ASSERT_EQ(e.ShownTile({x, y}), nullptr) << x << "," << y;
}

}  // namespace
}  // namespace game
