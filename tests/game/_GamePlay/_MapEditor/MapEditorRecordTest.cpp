/*
 * Checks the way from the editor's model to a StageMapData record and back, and from the record to
 * a saved JSON file. Most tests build a record, open it in the editor, change the model directly
 * or with brush strokes, then call ApplyData and compare the new record with the expected rows or
 * with a second round trip. SaveData does the same write and then puts the record on disk in the
 * test's save folder. The stage number is a static of StageManager, so a test that needs a certain
 * number sets it before the write.
 */
#include "_GamePlay/_MapEditor/MapEditorRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <tuple>

#include "_Module/StageMapCodec.h"
#include "game/_GamePlay/_MapEditor/EditorFixture.h"
#include "engine/LogCapture.h"
#include "SourceDir.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using test::EditorTest;
using test::AddObject;
using Row = std::tuple<int, int, int>;

// Zips the three parallel object arrays into tuples, so that rows can be compared, sorted and
// searched as one value. The count comes from the codec rather than from the size of a vector,
// because a record can hold an ending row with more data behind it.
std::vector<Row> Rows(const StageMapData& d) {
    std::vector<Row> rows;
    for (std::size_t i = 0; i < StageMapCodec::ObjectRowCount(d); ++i)
        rows.emplace_back(d.object_XY[i], d.object_EtcID[i], d.object_ColorHp[i]);
    return rows;
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, which then shows up as a load error in the caller.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class MapEditorRecordTest : public EditorTest {
protected:
    // Writes the model into the editor's record and returns a copy, so the result outlives the
    // next Open. ApplyData answers an empty value on success and a message on refusal; the message
    // is dereferenced only when the expectation fails, which is when there is one.
    StageMapData Written(MapEditor& editor) {
        const auto refused = editor.ApplyData();
        EXPECT_FALSE(refused) << *refused;
        return editor.Record();
    }
};

// Every shipped stage: what the editor writes it reads back and writes again unchanged, and
// the cells, missions, sections and objects are those of the file.
TEST_F(MapEditorRecordTest, EveryShippedStageSurvivesWriteLoadWrite) {
    int stages = 0;
    for (const auto& f : fs::directory_iterator(fs::path(TP_SOURCE_DIR) / "assets" / "MapData")) {
        if (f.path().extension() != ".json") continue;
        const auto shipped = StageMapData::Load(ReadFile(f.path()), f.path().filename().string());
        ASSERT_TRUE(shipped) << shipped.error;
        const StageMapData& original = *shipped.value;
        // Stage number 0 is refused on writing, so a record numbered below 1 is written as stage
        // 1.
        StageManager::StageNumber = std::max(1, original.stageNum);
        SCOPED_TRACE(f.path().filename().string());

        // Two rounds are needed: the first may bring the file into the editor's own form, and the
        // second has to reproduce that form exactly.
        const StageMapData first = Written(Open(original));
        const StageMapData second = Written(Open(first));
        EXPECT_EQ(first, second);

        EXPECT_EQ(first.tiles, original.tiles);
        EXPECT_EQ(first.mapSize, original.mapSize);
        EXPECT_EQ(first.multimapOrder, original.multimapOrder);
        EXPECT_EQ(first.moveCount, original.moveCount);
        std::vector<int> missions;
        for (const int m : original.missions) {
            // Entries of -1 carry no mission and are not expected in the written list.
            if (m == -1) continue;
            auto e = StageMapCodec::DecodeKindEntry(m);
            if (e.kind != EID::NORMAL) e.color = EColor::NONE;  // the panel keeps colours of NORMAL only
            missions.push_back(StageMapCodec::EncodeKindEntry(e));
        }
        EXPECT_EQ(first.missions, missions);
        // The writer groups rows by kind of object, so the order may differ from the file's;
        // sorting both sides compares the content alone.
        auto want = Rows(original), got = Rows(first);
        std::sort(want.begin(), want.end());
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, want);
        ++stages;
    }
    // Without a lower bound, a folder with no stage files would let the loop pass with nothing
    // checked.
    EXPECT_GT(stages, 30);
}

// The written rows of each kind of object, and the order of the groups.
TEST_F(MapEditorRecordTest, WritesEachKindOfRowInTheGroupOrder) {
    MapEditor& editor = Open(Plain());
    auto& links = editor.Links();
    links.AddRailInfo({{4, 6}, {3, true, 2, EOneWay::RIGHT_TO_DOWN}});
    links.AddTunnelInfo({3, 4}, true);
    links.AddTunnelInfo({1, 1}, true);
    links.AddTunnelInfo({2, 1}, false);  // pairs with (3, 4)
    links.AddBarricadeData({3, 4}, 1);   // between columns 2 and 3 of row 4
    links.AddBarricadeData({2, 4}, 0);   // between rows 3 and 4 of column 2
    links.AddConnectionInfo({{5, 5}, 3, EOneWay::UP_TO_DOWN, 2});
    ASSERT_TRUE(editor.CreateBigObjInData({2, 2}, std::make_shared<BlockInfo>(EID::TABLET, EColor::NONE, 1, 3)));
    // (7, 0) is written before (0, 8) although 700 is the larger packed number, because the cells
    // are walked by row and not by their code.
    editor.Cell({7, 0})->InputBlock(EDepth::NORMAL, std::make_shared<BlockInfo>(EID::BOX, EColor::NONE, 2, 0));
    editor.Cell({0, 8})->InputBlock(EDepth::NORMAL, std::make_shared<BlockInfo>(EID::OAK, EColor::RED, 1, 0));

    // A row is (XY, EtcID, ColorHp): XY is x * 100 + y, EtcID is an extra value * 1000 + the
    // kind's code, and ColorHp is colour * 100 + hp. The exit at (2, 1) gives 201 and 304 * 1000 +
    // 35, with its partner's cell as the extra value. The rail packs order 2 and removable 1 into
    // 21, and its last field holds power 3 * 100 + kind 5 instead of a colour and hp.
    const std::vector<Row> want = {
        {700, 8, 602},         {8, 9, 1},          // cells row by row
        {202, 3043, 601},                          // tablet HP 1, turn 3, colour NONE
        {204, 33, 601},        {304, 1033, 601},   // barricades: top edge, then left edge
        {201, 304035, 601},    {304, 201034, 1},   // the exit, then its entrance
        {406, 21037, 305},                         // rail kind 5, power 3, order 2, removable
        {505, 204052, 603},                        // rope order 2, direction 4, hp 3
    };
    EXPECT_EQ(Rows(Written(editor)), want);
    // The unpaired entrance at (1, 1) is not written.
}

// A stage of two sections painted with every kind of content reads back as it was written.
TEST_F(MapEditorRecordTest, AnEditedStageSurvivesWriteLoadWrite) {
    StageMapData d = Plain();
    // 21 means 2 columns by 1 row of sections, so the board is 18 x 9 and needs 162 tiles. A tile
    // holds the drop direction in its tens and the kind in its units: 30 is a NORMAL cell dropping
    // DOWN.
    d.mapSize = 21;
    d.multimapOrder = {0, 10};
    d.tiles.assign(162, 30);
    MapEditor& editor = Open(d);
    // A stroke of one cell. The press goes to a view tile, so the section that holds the cell has
    // to be shown first, as with ChangePreMap(10) before (11, 2).
    const auto tap = [&](Vector2Int c) {
        editor.PointerPress(test::ViewIndex(editor, c));
        editor.PointerRelease();
    };
    // The entrance goes first because an exit is placed only when a free entrance waits for it.
    // The two lie in different sections, which makes the pair cross the section border.
    editor.SetObjectMode(EID::TUNNEL_ENTRANCE, EColor::RED, 1, 0);
    editor.ChangePreMap(10);
    tap({11, 2});
    editor.ChangePreMap(0);
    editor.SetObjectMode(EID::TUNNEL_EXIT, EColor::NONE, 1, 0);
    tap({3, 4});
    editor.SetObjectMode(EID::GEAR, EColor::NONE, 1, 1);
    tap({0, 0});
    editor.SetObjectMode(EID::TABLET, EColor::NONE, 3, 1);
    tap({5, 5});
    editor.SetObjectMode(EID::BOX, EColor::NONE, 2, 0);
    tap({8, 8});
    // Ice goes onto the cell of the box without replacing it, so (8, 8) yields two rows.
    editor.SetObjectMode(EID::ICE, EColor::NONE, 1, 0);
    tap({8, 8});
    editor.SetObjectMode(EID::BARRICADE, EColor::BLUE, 1, 0);
    tap({2, 7});
    // The extra value 104 is order 1 and direction 4, and the 3 is the rope's hp.
    editor.SetObjectMode(EID::CONNECTION, EColor::NONE, 3, 104);
    tap({4, 0});
    editor.SetObjectMode(EID::RAIL, EColor::NONE, 1, 0);
    editor.SetRailProperty({2, true, 3, EOneWay::LEFT_TO_UP});
    tap({1, 7});
    // The next two strokes change a cell's kind and its drop direction. Both end up in the tiles
    // and add no object row.
    editor.ChangeTileKind(ETileKind::START);
    tap({6, 0});
    editor.SetGravityMode(EDirection::LEFT);
    tap({7, 0});

    const StageMapData first = Written(editor);
    const auto rows = Rows(first);
    // The exit's row names the entrance's cell, 11 * 100 + 2 = 1102, in front of its own code 35;
    // the entrance's row names 304 in return.
    EXPECT_NE(std::find(rows.begin(), rows.end(), Row{304, 1102035, 601}), rows.end());
    EXPECT_NE(std::find(rows.begin(), rows.end(), Row{1102, 304034, 1}), rows.end());
    // Nine rows: two tunnel ends, gear, tablet, box, ice, barricade, rope and rail.
    EXPECT_EQ(rows.size(), 9u) << ::testing::PrintToString(rows);
    EXPECT_EQ(Written(Open(first)), first);
}

TEST_F(MapEditorRecordTest, ReadsTheRowsIntoTheModel) {
    StageMapData d = Plain();
    AddObject(d, 406, 21037, 305);   // rail, removable
    AddObject(d, 407, 20037, 305);   // rail, not removable
    AddObject(d, 505, 302052, 603);  // rope: order 3, direction 2, hp 3
    AddObject(d, 101, 0, 1);         // NORMAL red
    AddObject(d, 101, 8, 602);       // a second NORMAL-layer object on the same cell: dropped
    AddObject(d, 202, 34, 1);        // entrance
    AddObject(d, 303, 34, 1);        // entrance
    AddObject(d, 404, 34, 601);      // an entrance row with colour NONE reads as an exit
    AddObject(d, 600, 33, 601);
    AddObject(d, 601, 1033, 601);
    AddObject(d, 0, -1, 0);          // ends the rows
    AddObject(d, 808, 8, 601);       // never read

    MapEditor& editor = Open(d);
    const auto& links = editor.Links();
    ASSERT_EQ(links.RailOnMatrices().size(), 2u);
    const RailProperty& r = links.RailOnMatrices()[0].property;
    // 21037 splits into 21 and 37, and the 21 into order 2 and removable 1. 305 splits into power
    // 3 and kind 5, which is RIGHT_TO_DOWN.
    EXPECT_EQ(std::make_tuple(r.railKind, r.power, r.order, r.isRemove),
              std::make_tuple(EOneWay::RIGHT_TO_DOWN, 3, 2, true));
    EXPECT_FALSE(links.RailOnMatrices()[1].property.isRemove);
    ASSERT_EQ(links.Connections().size(), 1u);
    EXPECT_EQ(links.Connections()[0], (ConnectInfo{{5, 5}, 3, EOneWay::LEFT_TO_RIGHT, 3}));
    // The first object read into a layer stays, so the row with the box that follows it has no
    // effect.
    EXPECT_EQ(editor.Cell({1, 1})->GetObjectOrNull(EDepth::NORMAL)->ID, EID::NORMAL);
    ASSERT_EQ(links.TunnelEntrances().size(), 2u);
    ASSERT_EQ(links.TunnelExits().size(), 1u);
    // The exit's row names no partner cell, and it takes the first entrance in the list; the
    // second stays unpaired.
    EXPECT_EQ(links.TunnelExits()[0]->OppenentTunnel, links.TunnelEntrances()[0].get());
    EXPECT_EQ(links.TunnelEntrances()[1]->OppenentTunnel, nullptr);
    // An extra value of 0 is the top edge of the cell and 1 is its left edge, hence (6, 0) here
    // and (6, 1) in the other list.
    EXPECT_EQ(links.BarricadesHorizontal(), std::vector<Vector2Int>{Vector2Int(6, 0)});
    EXPECT_EQ(links.BarricadesVertical(), std::vector<Vector2Int>{Vector2Int(6, 1)});
    EXPECT_FALSE(editor.Cell({8, 8})->IsExistBlock(EDepth::NORMAL));
}

TEST_F(MapEditorRecordTest, ATwoSectionRecordSetsOnlyItsOwnCells) {
    StageMapData d = Plain();
    d.mapSize = 21;
    // Section 10 is played first although section 0 lies to its left; the tiles keep their place
    // on the board whatever the play order.
    d.multimapOrder = {10, 0};
    d.tiles.assign(162, 30);
    d.tiles[17] = 22;  // (17, 0): START dropping RIGHT
    MapEditor& editor = Open(d);
    EXPECT_EQ(editor.Cell({17, 0})->TileKind(), ETileKind::START);
    EXPECT_EQ(editor.Cell({17, 0})->DropDirection(), EDirection::RIGHT);
    EXPECT_EQ(editor.Cell({17, 8})->TileKind(), ETileKind::NORMAL);
    // Column 18 is past the two sections and row 9 is below the single row of them, so both cells
    // are VOID in the larger model.
    EXPECT_EQ(editor.Cell({18, 0})->TileKind(), ETileKind::VOID);
    EXPECT_EQ(editor.Cell({0, 9})->TileKind(), ETileKind::VOID);
    EXPECT_EQ(editor.preMap, Vector2Int(1, 0)) << "the section played first is shown";
    EXPECT_EQ(editor.MapSize(), Vector2Int(2, 1));
    EXPECT_TRUE(editor.IsMultiMap());
}

// Spawn rows: the NORMAL share is what the other rows leave of 100, split over the colours;
// only the number of colours survives.
TEST_F(MapEditorRecordTest, WritesTheNormalSpawnRowsPerColour) {
    StageMapData d = Plain();
    d.basicBlocks = {200003, 200002, 200004, 100240};  // blue, green, purple; gift box 10
    const StageMapData w = Written(Open(d));
    // The gift box takes 10 of 100, which leaves 90 for NORMAL, or 30 for each of three colours.
    // The colours are numbered anew from 0, so blue, green and purple come back as 0, 1 and 2.
    EXPECT_EQ(w.basicBlocks, (std::vector<int>{300000, 300001, 300002, 100240}));
}

TEST_F(MapEditorRecordTest, SavesUnderTheStageNumberWithAtLeastFourDigits) {
    for (const auto& [stage, name] : {std::pair{12, "0012.json"}, std::pair{12345, "12345.json"}}) {
        // The static number decides both the file name and the stageNum inside the record, so it
        // is set before the editor opens.
        StageManager::StageNumber = stage;
        MapEditor& editor = Open(Plain());
        ASSERT_TRUE(editor.SaveData()) << name;
        const auto back = StageMapData::Load(ReadFile(saveDir_.path() / name), name);
        ASSERT_TRUE(back) << back.error;
        EXPECT_EQ(*back.value, editor.Record());
        EXPECT_EQ(back.value->stageNum, stage);
        EXPECT_EQ(editor.SaveText(), "저장 완료");
    }
}

TEST_F(MapEditorRecordTest, RefusesValuesThePackedFieldsCannotHold) {
    // A null message marks the one case that has no edit function either; it is set up in the loop
    // instead.
    struct Case {
        const char* what;
        std::function<void(MapEditor&)> edit;
        const char* message;
    };
    // Builds an edit that puts one object straight into the model, past the brushes. The inner
    // lambda captures by value because it runs after this call has returned.
    const auto object = [](EID id, EColor c, int hp, int etc) {
        return [=](MapEditor& e) { e.Cell({4, 4})->InputBlock(EDepth::NORMAL, std::make_shared<BlockInfo>(id, c, hp, etc)); };
    };
    // The limits follow from the packing. With colour 6 an hp of 100 would give 6 * 100 + 100 =
    // 700, which reads back as colour 7 with hp 0. A mission keeps its count above four lower
    // digits, and 214749 * 10000 is 2147490000, more than the 2147483647 an int can hold.
    const std::vector<Case> cases = {
        {"stage 0", [](MapEditor&) { StageManager::StageNumber = 0; }, "stageNum"},
        {"no section", [](MapEditor& e) { static_cast<EditorPanelStandIn&>(e.Panels()).SwitchSectionOff(0); },
         "multimapOrder"},
        {"no colour", [](MapEditor& e) { e.Panels().SetBlockCount(0); }, "NORMAL colour"},
        {"hp 100", object(EID::BOX, EColor::NONE, 100, 0), "hp 100 is outside 0-99"},
        {"hp -1", object(EID::BOX, EColor::NONE, -1, 0), "hp -1"},
        {"colour 7", object(EID::BOX, static_cast<EColor>(7), 1, 0), "colour 7 is outside 0-6"},
        {"extra -1", object(EID::BOX, EColor::NONE, 1, -1), "extra value -1"},
        {"rail kind 13", [](MapEditor& e) { e.Links().AddRailInfo({{1, 1}, {1, false, 1, static_cast<EOneWay>(13)}}); },
         "rail kind 13 is outside 1-12"},
        {"rail kind 0", [](MapEditor& e) { e.Links().AddRailInfo({{1, 1}, {1, false, 1, EOneWay::NONE}}); },
         "rail kind 0"},
        {"rail power -1", [](MapEditor& e) { e.Links().AddRailInfo({{1, 1}, {-1, false, 1, EOneWay::UP_TO_DOWN}}); },
         "power -1"},
        {"rope hp 100", [](MapEditor& e) { e.Links().AddConnectionInfo({{1, 1}, 100, EOneWay::UP_TO_DOWN, 1}); },
         "rope at (1, 1): hp 100"},
        {"mission count", [](MapEditor& e) { e.Panels().SetMission(EID::BOX, EColor::NONE, 214749); },
         "count 214749 is outside 0-214748"},
        {"spawn weight",
         [](MapEditor& e) { static_cast<EditorPanelStandIn&>(e.Panels()).SetStageBlock(EID::GIFTBOX, EColor::NONE, 1, 214749, 0); },
         "weight 214749"},
        {"object outside the board", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Set anew for each case, because the first one leaves the static number at 0.
        StageManager::StageNumber = 12;
        MapEditor& editor = Open(Plain());
        if (c.message) {
            c.edit(editor);
        } else {
            // The model is larger than the one-section board, so the cell at (10, 3) exists and
            // accepts the box, but the record has no place for it.
            editor.Cell({10, 3})->InputBlock(EDepth::NORMAL, std::make_shared<BlockInfo>(EID::BOX, EColor::NONE, 1, 0));
        }
        const StageMapData before = editor.Record();
        const auto refused = editor.ApplyData();
        ASSERT_TRUE(refused);
        if (c.message) {
            EXPECT_NE(refused->find(c.message), std::string::npos) << *refused;
        }
        EXPECT_EQ(editor.Record(), before) << "a refused write changes nothing";
        EXPECT_FALSE(editor.SaveData());
        // A search anchored at position 0 tests for a prefix; the text after it may give the
        // reason.
        EXPECT_EQ(editor.SaveText().rfind("에러 발생", 0), 0u) << editor.SaveText();
        EXPECT_TRUE(fs::is_empty(saveDir_.path()));
    }
}

TEST_F(MapEditorRecordTest, AFailedFileWriteSaysSoAndNeverSaved) {
    // The folder bears the name of the file to be saved and has something in it, so it can be
    // neither opened as a file nor replaced by one.
    fs::create_directories(saveDir_.path() / "0012.json" / "inside");  // a folder in the way
    MapEditor& editor = Open(Plain());
    EXPECT_FALSE(editor.SaveData());
    EXPECT_EQ(editor.SaveText(), "에러 발생");
}

TEST_F(MapEditorRecordTest, ASectionSwitchChangesNothingInTheWrittenRecord) {
    StageMapData d = Plain();
    d.mapSize = 21;
    d.multimapOrder = {0, 10};
    d.tiles.assign(162, 30);
    // (12, 3) lies in the second section, so the record holds an object outside the section shown
    // at first.
    AddObject(d, 1203, 8, 601);
    MapEditor& editor = Open(d);
    const StageMapData before = Written(editor);
    editor.ChangePreMap(10);
    EXPECT_EQ(Written(editor), before);
    editor.ChangePreMap(0);
    EXPECT_EQ(Written(editor), before);
}

TEST_F(MapEditorRecordTest, AOneSectionStageWritesItsModelCellsWhicheverSectionIsShown) {
    MapEditor& editor = Open(Plain());
    const StageMapData before = Written(editor);
    // Writing from the view tiles would turn the whole board VOID here, so equal tiles show that
    // the model is what gets written.
    editor.ChangePreMap(10);  // a section the stage does not use: every cell VOID
    EXPECT_EQ(Written(editor).tiles, before.tiles);
}

TEST_F(MapEditorRecordTest, EditingNeverWritesIntoTheDataStoresRecord) {
    StageManager::StageNumber = 3601;  // no file (past the last stage): the store answers its base record
    // A copy, taken before the edit, to compare the store's record with afterwards.
    const StageMapData base = *store_.GetMapDataOrNULL(-2);
    MapEditor& editor = Open();
    editor.SetObjectMode(EID::BOX, EColor::NONE, 1, 0);
    // View tile 40 is the middle of the section: column 40 % 9 = 4, row 40 / 9 = 4.
    editor.PointerPress(40);
    editor.PointerRelease();
    EXPECT_TRUE(editor.SaveData());
    EXPECT_NE(editor.Record().object_XY, base.object_XY);
    EXPECT_EQ(*store_.GetMapDataOrNULL(-2), base);
    EXPECT_EQ(*store_.GetMapDataOrNULL(3601), base);
}

TEST_F(MapEditorRecordTest, AStageWithoutMissionsIsWrittenWithALogLine) {
    StageMapData d = Plain();
    d.missions.clear();
    MapEditor& editor = Open(d);
    // Listening starts after the editor has opened, so the line has to come from the save itself.
    engine::LogCapture log;
    EXPECT_TRUE(editor.SaveData());
    EXPECT_TRUE(log.Contains("Mission Count Zero"));
}

}  // namespace
}  // namespace game
