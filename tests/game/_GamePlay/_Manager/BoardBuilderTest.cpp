// The board's construction from its stage record: cells, pieces, markers, big objects and the
// start board's dealing. Driven through the board manager, which hands the work to BoardBuilder.

#include "_GamePlay/_Manager/BoardBuilder.h"

#include <gtest/gtest.h>

#include "game/_GamePlay/_Manager/TileManagerFixture.h"

using namespace game;
using tilemanagertest::TileManagerTest;

namespace {

// In the dump each cell shows its kind, its drop direction when that is not down, and the colour
// of its normal piece, with - where it has none. So `E^` comes back as `E^r`, while the ladder and
// the void read `L>-` and `#-` because nothing is dealt into them.
TEST_F(TileManagerTest, CellsGetKindsDropDirectionsAndStartEndLists) {
    Build("S . E^\n. L> #\n");
    EXPECT_EQ(Dump(3, 2), "Sr .r E^r\n.r L>- #-\n");
    EXPECT_EQ(Cell(2, 0)->TileKind(), ETileKind::END);
    EXPECT_EQ(Cell(2, 0)->DropDirection(), EDirection::UP);
    // The flag must be up because this board has cells that drop another way than down: the END
    // cell drops up and the ladder right.
    EXPECT_TRUE(board->isAnotherDirection);
    ASSERT_EQ(board->endTiles.size(), 1u);
    EXPECT_EQ(board->endTiles[0].get(), Cell(2, 0));
    ASSERT_EQ(board->startTiles.size(), 1u);
    EXPECT_EQ(board->startTiles[0].get(), Cell(0, 0));
    // Rows count downwards, so the neighbour to the lower right of 0,0 is 1,1. The links between
    // cells have to be in place once the build returns.
    EXPECT_EQ(Cell(0, 0)->GetConnectTileOrNull(EDirection::DOWN_RIGHT), Cell(1, 1));
}

TEST_F(TileManagerTest, TheFillLeavesVoidLadderBlankAndInvisibleRelicCellsEmpty) {
    // Green is the only stage colour, so every filled cell must read g and the dump needs no seed.
    // The second row names three of the four columns, and the cell left out becomes void.
    Build("colours: g\n.- L ._ #\n.- .- .-\n@ 2,1 RELIC_IN_INVISIBLE_BOX\n");
    EXPECT_EQ(Dump(4, 2), ".g L- .- #-\n.g .g .* #-\n");
    // The relic box stands in the normal layer of its cell and nothing else was added.
    ASSERT_EQ(Cell(2, 1)->blocks.size(), 1u);
    EXPECT_EQ(Cell(2, 1)->NormalBlock()->ID(), EID::RELIC_IN_INVISIBLE_BOX);
    // The `._` token asks for a cell that stays empty after the fill, unlike `.-`, which leaves
    // its piece to the fill.
    EXPECT_TRUE(Cell(2, 0)->blocks.empty());
}

TEST_F(TileManagerTest, RandomStoredColoursComeFromTheFirstStageColours) {
    // Two stage colours (blue, purple): colour NONE becomes RED or YELLOW, whatever they are.
    std::string text = "colours: b p\n" + Section(".?", 8) + Section(".p", 1);
    Build(text);
    std::set<EColor> seen;
    // Eight rows of nine give 72 draws. With so many it is all but certain that both colours turn
    // up, so the set can be compared for equality and not just for containment.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 9; ++x) seen.insert(Cell(x, y)->NormalBlock()->Color());
    EXPECT_EQ(seen, (std::set<EColor>{EColor::RED, EColor::YELLOW}));
    // The ninth row stores purple outright. A stored colour is kept even though it lies beyond the
    // first two colours that the random cells draw from.
    for (int x = 0; x < 9; ++x) EXPECT_EQ(Cell(x, 8)->NormalBlock()->Color(), EColor::PURPLE);
}

TEST_F(TileManagerTest, StoredColoursStayOutOfTheRecolouring) {
    int searches = 0;
    // Only the first search of the set-up reports a match, which forces exactly one recolouring
    // pass. The short circuit keeps later searches, those with isFirst false, out of the count.
    blocks->popAnswer = [&](bool isFirst) { return isFirst && ++searches == 1; };
    Build("colours: r g\n.b .? .-\n@ 2,0 X y\n");
    ASSERT_EQ(blocks->recolourFixedCells.size(), 1u);
    // The pass is told to leave 0,0 and 2,0 alone, since the first has its colour in the cell row
    // and the second in an object row. The middle cell stored none, so it is not listed and may
    // change.
    EXPECT_EQ(blocks->recolourFixedCells[0], (std::vector<Vector2Int>{{0, 0}, {2, 0}}));
    EXPECT_TRUE(board->settingBlockList.empty());  // only during set-up
    // Blue is not among the stage colours r and g, so a pass that touched this cell could not have
    // left it blue.
    EXPECT_EQ(Cell(0, 0)->NormalBlock()->Color(), EColor::BLUE);
}

TEST_F(TileManagerTest, RecolouringStopsAfterItsLimit) {
    // A search that always finds a match would keep the recolouring going for ever; only the limit
    // lets Build return.
    blocks->popAnswer = [](bool) { return true; };
    Build("colours: r\n.- .-");
    // There is one search more than there are passes: the last one still reports a match but is
    // not followed by a recolouring.
    EXPECT_EQ(blocks->recolours, TileManager::kMaxRecolourPasses);
    // 2701 first-set-up searches; then the hint check passes.
    EXPECT_EQ(blocks->popChecks, TileManager::kMaxRecolourPasses + 1);
}

TEST_F(TileManagerTest, ABoardWithoutAMoveIsDealtAtMostSoOften) {
    blocks->hintAnswer = [] { return false; };
    Build("colours: r g b\n" + Section(".-", 3, 3) + "@ 1,1 BOX");
    // The hint is looked for once on the finished board and once after each deal. As every answer
    // is no, the dealing runs to its full count.
    EXPECT_EQ(blocks->hintChecks, 1 + TileManager::kMaxDeals);
    // After the last deal every dealt piece stands in its cell, one per cell, drawn there.
    std::set<GameBlock*> pieces;
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            GameBlock* b = Cell(x, y)->NormalBlock();
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->Tile(), Cell(x, y));
            EXPECT_EQ(b->gameObject()->localPosition(), Cell(x, y)->GetPosition());
            // One block per cell shows that a deal moves the pieces and leaves no copy behind in
            // the cell a piece came from.
            EXPECT_EQ(Cell(x, y)->blocks.size(), 1u);
            pieces.insert(b);
        }
    }
    // The set holds pointers, so nine entries mean that no piece was dealt into two cells. The BOX
    // is counted among them.
    EXPECT_EQ(pieces.size(), 9u);
    EXPECT_EQ(Cell(1, 1)->NormalBlock()->ID(), EID::BOX);  // not a plain block: never dealt
}

TEST_F(TileManagerTest, ADealThatWorksEndsTheDealing) {
    int hints = 0;
    blocks->hintAnswer = [&] { return ++hints > 3; };  // the start check and two deals fail
    Build("colours: r g\n" + Section(".-", 2, 2));
    // Answers 1 to 3 are no and the fourth is yes, which makes one start check plus three deals. A
    // fifth check would mean that dealing went on after a board with a move was found.
    EXPECT_EQ(blocks->hintChecks, 4);
}

TEST_F(TileManagerTest, ObjectRowsEndAtTheFirstEndMarkerOrShortestArray) {
    std::string text = "colours: r\n. . . . . . .\n";
    for (int x = 0; x < 7; ++x) text += "@ " + std::to_string(x) + ",0 NORMAL g\n";
    StageMapData* record = nullptr;
    // Build is not used here because the record has to be altered after the text is stored and
    // before the board is made from it.
    Store(text);
    record = &data.maps[1];
    // The -1 sits in row 5, so rows 0 to 4 are placed as green pieces. Row 6 is complete but lies
    // behind the marker and is not read, and cells 5 and 6 get the red fill.
    record->object_EtcID[5] = -1;
    StageManager::StageNumber = 1;
    blocks->Init();
    board->GameStart();
    board->SettingTile();
    EXPECT_EQ(Dump(7, 1), ".g .g .g .g .g .r .r\n");

    // Both the pieces and the cells of the first build have to go before the same record is built
    // again on this board.
    blocks->Clear();
    board->Clear();
    record->object_EtcID[5] = 5000;
    // With the marker gone the shortest array decides. Three entries are left in this one, so only
    // rows 0 to 2 are placed and the other four cells are filled red.
    record->object_ColorHp.resize(3);
    blocks->Init();
    board->SettingTile();
    EXPECT_EQ(Dump(7, 1), ".g .g .g .r .r .r .r\n");
}

TEST_F(TileManagerTest, BrokenRecordsBuildWhatTheyCanAndSayWhy) {
    engine::LogCapture log;
    Store("colours: r\n. .\n@ 30,30 BOX\n! 1 31 601\n! 0 999 601\n");
    // Just the value of cell 0,0 remains. The board still gets its full 9 by 9 = 81 cells, and
    // those without a value become void.
    data.maps[1].tiles.resize(1);  // the rest of the cells are missing
    StageManager::StageNumber = 1;
    blocks->Init();
    board->SettingTile();
    EXPECT_EQ(board->TileCount(), 81u);
    EXPECT_EQ(Cell(1, 0)->TileKind(), ETileKind::VOID);
    // A bad row is skipped with a message and does not stop the build, so one build can log all
    // three complaints.
    EXPECT_TRUE(log.Contains("off the board"));
    EXPECT_TRUE(log.Contains("unknown kind"));
    EXPECT_TRUE(log.Contains("missing or unknown cell values"));

    blocks->Clear();
    board->Clear();
    // With a size that fits no board the result is zero cells, not a partly built board, and the
    // reason is logged.
    data.maps[1].mapSize = 1000;
    board->SettingTile();
    EXPECT_EQ(board->TileCount(), 0u);
    EXPECT_TRUE(log.Contains("names no board"));
}

TEST_F(TileManagerTest, ASpawnTableWithoutNormalPiecesStillFills) {
    engine::LogCapture log;
    Store(". .");
    // The table's single row is a BOX, so the fill finds no NORMAL row to draw from. It must log
    // that and still leave both cells reading green, not empty.
    boardtest::SetSpawn(*stage, {{10, BlockInfo{EID::BOX, EColor::GREEN, 1, 0}}});
    StageManager::StageNumber = 1;
    blocks->Init();
    board->SettingTile();
    EXPECT_EQ(Dump(2, 1), ".g .g\n");
    EXPECT_TRUE(log.Contains("no NORMAL piece"));
}

TEST_F(TileManagerTest, MarkersWallsTunnelsAndRails) {
    Build(
        "colours: r\n"
        ". .< . .^\n"
        ". . . .\n"
        "@ 0,0 SPECIAL_TILE n 4 2\n"
        "@ 1,0 TARGET_RELIC\n"
        "@ 3,0 TARGET_RELIC\n"
        "@ 2,0 BARRICADE n 1 0\n"
        "@ 2,1 BARRICADE n 1 1\n"
        "@ 0,1 TUNNEL_EXIT n 1 301\n"
        "@ 3,1 TUNNEL_ENTRANCE n 1 1\n"
        "@ 1,1 RAIL 3 4 21\n");
    GameTile* special = Cell(0, 0);
    EXPECT_TRUE(special->IsSpecialTile);
    EXPECT_EQ(special->SpecialTileValue, 2);
    ASSERT_EQ(board->etcObjects.size(), 1u);
    // The special cell's marker is an object of its own, kept in etcObjects and placed 0.7 above
    // the centre of the cell.
    EXPECT_TRUE(Near(board->etcObjects[0]->position(), special->GetPosition() + engine::Vec3{0, 0.7f, 0}));

    EXPECT_TRUE(Cell(1, 0)->IsRelicTarget);
    auto* arrow = Cell(1, 0)->gameObject()->GetComponentInChildren<ArrowController>();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->tile.get(), Cell(1, 0));
    // A relic target's arrow moves 0.4 towards the side the cell drops to and turns with it. This
    // cell drops left, so x is -0.4, while the one at 3,0 drops up and has y at +0.4.
    EXPECT_TRUE(Near(arrow->gameObject()->localPosition(), {-0.4f, 0, 0}));
    EXPECT_FLOAT_EQ(arrow->gameObject()->localRotationZ(), 270);
    auto* up = Cell(3, 0)->gameObject()->GetComponentInChildren<ArrowController>();
    EXPECT_TRUE(Near(up->gameObject()->localPosition(), {0, 0.4f, 0}));

    EXPECT_TRUE(board->CheckBarricade({2, 0}, EDirection::UP));
    EXPECT_TRUE(board->CheckBarricade({2, 1}, EDirection::LEFT));
    // A wall is known from both of its sides: the left wall of 2,1 is also the right wall of 1,1.
    // The upper wall of 2,0 can even be asked for from 2,-1, where there is no cell.
    EXPECT_TRUE(board->CheckBarricade({1, 1}, EDirection::RIGHT));
    EXPECT_TRUE(board->CheckBarricade({2, -1}, EDirection::DOWN));
    EXPECT_FALSE(board->CheckBarricade({2, 1}, EDirection::UP));
    // The wall between 1,1 and 2,1 also stops a swap across it, although both cells hold ordinary
    // pieces.
    EXPECT_FALSE(Cell(1, 1)->IsSwapAble(EDirection::RIGHT));

    // The link must be set at both ends, even though the exit's row comes before the entrance's
    // and its partner is not yet placed when it is read.
    EXPECT_EQ(Cell(3, 1)->ExitTile(), Cell(0, 1));
    EXPECT_EQ(Cell(0, 1)->EntranceTile(), Cell(3, 1));
    // The list follows the order of the object rows, so index 0 is the exit. The exit's mouth sits
    // at the upper edge of its cell and the entrance's at the lower one.
    ASSERT_EQ(board->tunnels.size(), 2u);
    EXPECT_TRUE(Near(board->tunnels[0]->localPosition(), {0, 0.33f, 0}));   // exit, dropping down
    EXPECT_FLOAT_EQ(board->tunnels[0]->localRotationZ(), 180);
    EXPECT_TRUE(Near(board->tunnels[1]->localPosition(), {0, -0.33f, 0}));  // entrance

    ASSERT_EQ(board->rails.size(), 1u);
    // The stored 3 4 21 must come out as power 3, removable, order 2 and running from top to
    // bottom.
    const RailOnMatrix& rail = board->rails[0]->railOnMatrix;
    EXPECT_EQ(rail.matrix, (Vector2Int{1, 1}));
    EXPECT_EQ(rail.property.power, 3);
    EXPECT_TRUE(rail.property.isRemove);
    EXPECT_EQ(rail.property.order, 2);
    EXPECT_EQ(rail.property.railKind, EOneWay::UP_TO_DOWN);
}

TEST_F(TileManagerTest, BombDecorationsCarryThePicture) {
    Build("colours: r\n. .\n@ 0,0 RHOMBUS g\n@ 1,0 COLOR_BOMB\n");
    for (int x : {0, 1}) {
        GameBlock* b = Cell(x, 0)->NormalBlock();
        ASSERT_NE(b->gameObject()->GetComponentInChildren<DummyObject>(), nullptr) << x;
        // The decoration child draws the picture, so the block's own renderer has to be empty or
        // two pictures would lie over each other.
        EXPECT_EQ(b->Renderer()->sprite, nullptr);
    }
    EXPECT_EQ(Cell(1, 0)->NormalBlock()->Color(), EColor::NONE);
}

TEST_F(TileManagerTest, TabletsAreTurnedAndSizedByTheirCatalogue) {
    auto* catalogue = board->gameObject()->AddComponent<TabletContainer>();
    catalogue->sizes = {{3, 2}};
    catalogue->sprites = {engine::Sprite::Make("tablet0")};
    // The catalogue has to be in place before Build, which takes the tablet's size from it.
    board->tabletContainer = catalogue;
    Build("colours: r\n" + Section(".", 4, 4) + "@ 1,0 TABLET n 0 1\n");
    ASSERT_EQ(board->tablets.size(), 1u);
    Tablet* tablet = board->tablets[0].get();
    // The catalogue's 3 by 2 is swapped to 2 by 3 because the tablet is turned by 90 degrees.
    EXPECT_EQ(tablet->size, (Vector2Int{2, 3}));
    EXPECT_FLOAT_EQ(tablet->gameObject()->localRotationZ(), 90);
    // Cells lie 0.8 apart and the object is centred over the area it covers. Two columns put the
    // centre 0.4 to the right of the left-top cell, and three rows put it 0.8 below.
    EXPECT_TRUE(Near(tablet->gameObject()->localPosition(), {0.4f, -0.8f, 0}));
    EXPECT_EQ(tablet->gameObject()->parent(), Cell(1, 0)->gameObject());
    ASSERT_EQ(board->bigObjectDictionary.size(), 1u);
    EXPECT_EQ(board->bigObjectDictionary[0].second.size(), 6u);
    // Column by column from the left-top cell.
    EXPECT_EQ(board->bigObjectDictionary[0].second[1]->Tile(), Cell(1, 1));
    // With three rows in a column, index 3 is the top of the second column: 1 * 3 + 0.
    EXPECT_EQ(board->bigObjectDictionary[0].second[3]->Tile(), Cell(2, 0));
    EXPECT_NE(Cell(2, 2)->GetBlockOrNULL(EDepth::TABLET), nullptr);
    EXPECT_NE(Cell(2, 2)->NormalBlock(), nullptr);  // the fill still puts blocks on tablets
}

TEST_F(TileManagerTest, GearsTurnByTheirExtraValue) {
    Build("colours: r\n" + Section(".", 3, 6) + "@ 0,0 GEAR n 1 1\n@ 3,0 GEAR n 1 0\n");
    ASSERT_EQ(board->gears.size(), 2u);
    Gear* counter = board->gears[0].get();
    Gear* clockwise = board->gears[1].get();
    EXPECT_FALSE(counter->isClockwise);
    EXPECT_TRUE(clockwise->isClockwise);
    ASSERT_EQ(clockwise->tiles.size(), 8u);
    // The ring is the eight outer cells of the 3 by 3 area, clockwise from the left-top one. Index
    // 2 is the right-top corner, 3 the cell below it, and 7 the cell just below the start.
    EXPECT_EQ(clockwise->tiles[0].get(), Cell(3, 0));
    EXPECT_EQ(clockwise->tiles[3].get(), Cell(5, 1));
    EXPECT_EQ(clockwise->tiles[7].get(), Cell(3, 1));
    // Reversing the whole list puts the old last cell first, so this ring starts at 0,1 and ends,
    // not begins, at the left-top cell.
    EXPECT_EQ(counter->tiles[0].get(), Cell(0, 1));  // the ring reversed
    EXPECT_EQ(counter->tiles[7].get(), Cell(0, 0));
    ASSERT_NE(clockwise->core.get(), nullptr);
    EXPECT_EQ(clockwise->core->Tile(), Cell(4, 1));
    EXPECT_EQ(clockwise->core->gear.get(), clockwise);
    EXPECT_EQ(Cell(4, 1)->NormalBlock()->ID(), EID::GEAR_CORE);
    // Each gear has a block on all nine of its cells, the centre included, where the core stands
    // as well: 2 * 9 = 18.
    EXPECT_EQ(blocks->GetBlocksToUseID(EID::GEAR).size(), 18u);
    EXPECT_TRUE(Near(clockwise->gameObject()->localPosition(), {0.8f, -0.8f, 0}));
}

TEST_F(TileManagerTest, BigObjectsReachingOffTheBoardCoverWhatIsThere) {
    Build("colours: r\n" + Section(".") + "@ 8,8 BIG_SIDE g\n");
    ASSERT_EQ(board->bigObjectDictionary.size(), 1u);
    // 8,8 is the last cell of the 9 by 9 board, so only the left-top part of the object has a cell
    // to stand on. The parts beyond the edge are left out.
    EXPECT_EQ(board->bigObjectDictionary[0].second.size(), 1u);
}

TEST_F(TileManagerTest, RopesLavaAndBandagesAreCounted) {
    Build("colours: r\n. . .\n@ 0,0 CONNECTION n 2 304\n@ 1,0 LAVA n 3\n@ 2,0 LAVA n 2\n@ 2,0 BANDAGE n 4\n");
    ASSERT_EQ(board->connections.size(), 1u);
    ObConnection* rope = board->connections[0].get();
    EXPECT_EQ(rope->connectionOnMatrix.property.hp, 2);
    EXPECT_EQ(rope->connectionOnMatrix.property.order, 3);
    EXPECT_EQ(rope->connectionOnMatrix.property.direction, EOneWay::UP_TO_DOWN);
    // The rope lies over the piece in its cell, so asking for the top block gives the rope.
    EXPECT_EQ(Cell(0, 0)->GetTopBlockOrNull(), rope);
    EXPECT_EQ(rope->HP(), 2);
    EXPECT_EQ(blocks->GetBlocksToUseID(EID::CONNECTION).size(), 1u);
    // The counters add up the stored strengths, not the rows: two LAVA rows of 3 and 2 make 5.
    EXPECT_EQ(ObstacleLogic::LavaCount, 5);
    EXPECT_EQ(ObstacleLogic::BandageCount, 4);
}

TEST_F(TileManagerTest, BonusAndEditorRecordsReplaceTheStage) {
    // The three records differ in the kinds of their cells, so the kind found after a build tells
    // which record was used.
    data.maps[-1] = boardtest::ParseBoard("E").record;
    data.bonusMaps[2] = boardtest::ParseBoard("S S").record;
    Store("L");
    StageManager::StageNumber = 1;
    stage->isEditorMode = true;
    board->SettingTile();
    EXPECT_EQ(Cell(0, 0)->TileKind(), ETileKind::END);
    board->Clear();
    // Editor mode is still on at this point, so the bonus record has to win over the editor's as
    // well as over the stage's.
    StageManager::IsFeverOn = true;
    stage->BonusStageNumber = 2;
    board->SettingTile();
    EXPECT_EQ(Cell(1, 0)->TileKind(), ETileKind::START);
    board->Clear();
    stage->BonusStageNumber = 3;  // no such bonus record: an empty board
    board->SettingTile();
    EXPECT_EQ(board->TileCount(), 0u);
}

TEST_F(TileManagerTest, SpecialHighlightLiftsEveryWallButRailsOnlyAtTheCell) {
    Build("colours: r\n. .\n@ 0,0 BARRICADE n 1 0\n@ 1,0 BARRICADE n 1 1\n@ 1,0 TUNNEL_EXIT n 1 0\n");
    // Walls and tunnel mouths rest over the pieces; the highlight lifts them 1000 higher.
    const int resting = board->tunnels[0]->GetComponent<engine::SpriteRenderer>()->sortingOrder;
    EXPECT_GT(resting, static_cast<int>(EDepth::TOP));
    // Only 0,0 is named, yet the wall and the tunnel mouth at 1,0 must rise too: for these the
    // cell makes no difference.
    board->SetSpecialHighlight(true, {0, 0});
    for (auto* walls : {&board->barricadesHorizontalObjs, &board->barricadesVerticalObjs})
        for (auto& [at, wall] : *walls) EXPECT_EQ(wall->GetComponent<engine::SpriteRenderer>()->sortingOrder, resting + 1000);
    EXPECT_EQ(board->tunnels[0]->GetComponent<engine::SpriteRenderer>()->sortingOrder, resting + 1000);
    board->SetSpecialHighlight(false, {0, 0});
    // Switching off must bring back the exact resting order. Otherwise every highlight would leave
    // the objects a little further up.
    EXPECT_EQ(board->tunnels[0]->GetComponent<engine::SpriteRenderer>()->sortingOrder, resting);
}

TEST_F(TileManagerTest, ASeededBuildIsTheSameTwice) {
    const std::string text = "colours: r g b y\n" + Section(".-", 9) + "@ 4,4 BOX\n@ 2,2 NORMAL n\n";
    engine::Random::InitState(77);
    Build(text);
    const std::string first = Dump();
    blocks->Clear();
    board->Clear();
    rt().Step();
    // The seed is set directly before the build, since any draw in between would shift the
    // sequence and change the board.
    engine::Random::InitState(77);
    Build(text);
    EXPECT_EQ(Dump(), first);
    engine::Random::InitState(78);
    blocks->Clear();
    board->Clear();
    Build(text);
    // Another seed must give another board. Without this, the equality above would also hold for a
    // build that made no random draws at all.
    EXPECT_NE(Dump(), first);
}

}  // namespace
