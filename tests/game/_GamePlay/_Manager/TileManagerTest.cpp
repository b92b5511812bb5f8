/*
 * Builds small boards from grid text, acts on the cell manager and compares the result with
 * expected cells, counts or a text dump. The cases run from board geometry and the shown window
 * through teardown, hit routing, boosters, drop paths, gravity and its arrows to the shuffle and
 * the blast count. Gravity cases repeat mark, move and re-mark on one board, while booster and
 * shuffle cases run engine frames of 1/64 second until an animation or wait has ended. Counters
 * such as the animation and blast counts are static, so table-driven tests that share a board
 * clear both cells and blocks between cases.
 */
#include "_GamePlay/_Manager/TileManager.h"

#include <gtest/gtest.h>

#include "game/_GamePlay/_Manager/TileManagerFixture.h"

using namespace game;
using boardtest::BoardTest;
using tilemanagertest::BigProbe;
using tilemanagertest::TileManagerTest;

namespace {

// ---------------------------------------------------------------- geometry

TEST_F(TileManagerTest, OneSectionBoardIsCentredByItsEmptyEdges) {
    // Two void columns on the left, one void row at the top.
    std::string text;
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) text += (x ? " " : "") + std::string(y == 0 || x < 2 ? "#" : ".");
        text += '\n';
    }
    Build(text);
    // Empty columns on the left count negative in x and empty rows at the top count positive in y,
    // so two columns and one row give (-2, 1).
    EXPECT_EQ(board->GetTileBalence(), (Vector2Int{-2, 1}));
    // The board moves by half a cell for an empty line: -3.2 less 2 * 0.4 gives -4.0, and 3.0 plus
    // 0.4 less 1.2 gives 2.2. Column 5, the middle of the used columns 2 to 8, then stands at -4.0
    // + 0.8 * 5 = 0, the centre.
    EXPECT_NEAR(board->tileStartPosition.x, -3.2f - 0.8f, 1e-5f);
    EXPECT_NEAR(board->tileStartPosition.y, 3.0f + 0.4f - 1.2f, 1e-5f);
    EXPECT_FLOAT_EQ(board->TileSize().x, 0.8f);
    EXPECT_FLOAT_EQ(board->TileSize().y, 0.8f);
    // Cell (x, y) stands one cell size per step, rows downward.
    EXPECT_TRUE(Near(Cell(3, 2)->GetPosition(), {-4.0f + 0.8f * 3, 2.2f - 0.8f * 2, 0}));
    EXPECT_TRUE(Near(board->GetTilePosition({3, 2}), Cell(3, 2)->GetPosition()));
}

TEST_F(TileManagerTest, BalanceCountsOnlyEdgeRunsOfAtMostFour) {
    struct Case {
        const char* name;
        std::set<int> voidRows;
        Vector2Int expected;
    };
    // A run counts when it starts at the outer edge: rows 1 and 2 give nothing because row 0 is
    // used. Five empty top rows are cut to 4, and rows 7 and 8 at the bottom give -2, the opposite
    // sign to the top.
    const Case cases[] = {
        {"row 0 used, rows 1 and 2 empty", {1, 2}, {0, 0}},
        {"five empty rows at the top count four", {0, 1, 2, 3, 4}, {0, 4}},
        {"empty rows at the bottom", {7, 8}, {0, -2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text;
        for (int y = 0; y < 9; ++y) text += Section(c.voidRows.count(y) ? "#" : ".", 1);
        // Build is not called here: the balance has to come from the stored stage that StageNumber
        // selects, not from cells standing on the board.
        Store(text);
        StageManager::StageNumber = 1;
        EXPECT_EQ(board->GetTileBalence(), c.expected);
    }
}

TEST_F(TileManagerTest, MultiSectionBoardIsNeverShifted) {
    std::string text;
    // Two empty rows at the top would shift a board of one section. With two sections side by side
    // the start must stay at (-3.2, 3.0).
    for (int y = 0; y < 9; ++y) text += Section(y < 2 ? "#" : ".", 1, 18);
    Build(text + "order: 0 10\n");
    EXPECT_EQ(board->map99Matrix, (Vector2Int{2, 1}));
    EXPECT_EQ(board->tileStartPosition, (engine::Vec2{-3.2f, 3.0f}));
    // Void cells count as cells too: 2 sections of 81 make 162, although 36 of them are void.
    EXPECT_EQ(board->TileCount(), 162u);
}

TEST_F(TileManagerTest, TheWindowIsNineByNineFromItsLeftTopCell) {
    std::string text = Section(".", 9, 27);
    Build(text + "order: 10 0 20\n");
    // The window opens on the first section in the order line. Entry 10 is the second section from
    // the left, so the window covers columns 9 to 17 and rows 0 to 8.
    EXPECT_EQ(board->PreViewLeftTopTileMatrix(), (Vector2Int{9, 0}));
    EXPECT_TRUE(board->IsPreViewTile(Cell(9, 0)));
    EXPECT_TRUE(board->IsPreViewTile(Cell(17, 8)));
    EXPECT_FALSE(board->IsPreViewTile(Cell(18, 0)));
    EXPECT_FALSE(board->IsPreViewTile(Cell(8, 4)));
    EXPECT_FALSE(board->IsPreViewTile(nullptr));
    EXPECT_EQ(board->GetPreViewTile(static_cast<int>(ETileKind::NORMAL)), 81);
    // Both edge lookups take board coordinates, not offsets inside the window: column 12 answers
    // its cell in the bottom row, row 3 answers its cell in column 9. Column 3 lies left of the
    // window and has no answer.
    EXPECT_EQ(board->GetUnderTile(12), Cell(12, 8));
    EXPECT_EQ(board->GetLeftTile(3), Cell(9, 3));
    EXPECT_EQ(board->GetUnderTile(3), nullptr);
}

TEST_F(TileManagerTest, LookupsAnswerNoneOffTheBoard) {
    Build(". .\n. .");
    EXPECT_EQ(board->GetConnectedTileOrNull({0, 0}, EDirection::LEFT), nullptr);
    // Direction NONE means the cell itself, so this call doubles as a plain lookup and still
    // answers null for an unknown cell.
    EXPECT_EQ(board->GetConnectedTileOrNull({0, 0}, EDirection::NONE), Cell(0, 0));
    EXPECT_EQ(board->GetConnectedTileOrNull({0, 0}, EDirection::DOWN_RIGHT), Cell(1, 1));
    EXPECT_EQ(board->GetConnectedTileOrNull({40, 40}, EDirection::NONE), nullptr);
    // An unknown cell gives the origin, which a real cell could also have as its position. A
    // caller that must tell the two apart has to look the cell up first.
    EXPECT_EQ(board->GetTilePosition({40, 40}), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(board->GetTileSpriteOrNull(-1), nullptr);
    EXPECT_EQ(board->GetTileSpriteOrNull(0), nullptr);  // the scene gave no pictures
    EXPECT_EQ(Cell(0, 0)->_renderer->sprite, nullptr);
}

TEST_F(TileManagerTest, CellsShowThePictureOfTheirKind) {
    // The pictures are indexed by the cell kind and must be in place before Build, when the cells
    // take them. Two entries cover the plain and the void kind; a START cell falls past the end
    // and shows nothing.
    board->tileSprites = {engine::Sprite::Make("normal"), engine::Sprite::Make("void")};
    Build(". #\nS .");
    EXPECT_EQ(Cell(0, 0)->_renderer->sprite->id(), "normal");
    EXPECT_EQ(Cell(1, 0)->_renderer->sprite->id(), "void");
    EXPECT_EQ(Cell(0, 1)->_renderer->sprite, nullptr);  // beyond the picture array
}

TEST_F(TileManagerTest, CameraGoesToTheWindowCentre) {
    engine::GameObject* cam = engine::GameObject::Create("Camera");
    board->mainCamera = cam->AddComponent<CameraWork>();
    Build(Section(".", 9, 18) + "order: 10 0\n");
    board->SetCameraPosition();
    EXPECT_TRUE(CameraWork::IsMoving);
    // 70 frames are about 1.1 seconds, long enough for the camera's move to end and drop its
    // IsMoving flag.
    rt().RunFrames(70);
    EXPECT_FALSE(CameraWork::IsMoving);
    const engine::Vec2 origin = board->tileStartPosition;
    // The window starts at column 9, so its middle cell is column 9 + 4 = 13, row 4. The camera
    // stands 1.3 above that cell and at depth -10.
    EXPECT_TRUE(Near(cam->localPosition(), {origin.x + 0.8f * 13, origin.y - 0.8f * 4 + 1.3f, -10}));
}

// ---------------------------------------------------------------- teardown

TEST_F(TileManagerTest, ClearTakesEverythingDownAndTwiceIsHarmless) {
    auto* catalogue = board->gameObject()->AddComponent<TabletContainer>();
    catalogue->sizes = {{2, 2}};
    board->tabletContainer = catalogue;
    Build(
        "colours: r g\n" + Section(".", 4, 6) +
        "@ 0,0 TABLET n 0 3\n@ 3,0 GEAR\n@ 2,2 BARRICADE n 1 1\n@ 0,3 SPECIAL_TILE\n"
        "@ 1,3 TUNNEL_EXIT n 1 203\n@ 2,3 TUNNEL_ENTRANCE n 1 103\n@ 5,3 RAIL 1 1 10\n@ 4,3 CONNECTION n 1 101\n");
    // Handles are gathered before the clear because the board's own lists are empty afterwards. A
    // handle reads null once its object is gone, which is how the last loop proves that nothing
    // was left behind.
    std::vector<engine::Handle<engine::GameObject>> objects;
    for (const auto& h : board->tileDictionary.Ordered()) objects.emplace_back(h->gameObject());
    for (auto& o : board->etcObjects) objects.push_back(o);
    for (auto& t : board->tunnels) objects.push_back(t);
    for (auto& [at, w] : board->barricadesVerticalObjs) objects.push_back(w);
    objects.emplace_back(board->rails[0]->gameObject());
    objects.emplace_back(board->gears[0]->gameObject());
    objects.emplace_back(board->tablets[0]->gameObject());
    board->ShuffleOn = true;
    board->IsRailEnd = false;
    board->preMapNumber = 2;
    bool routineRan = false;
    // The flag is passed as a parameter because a coroutine keeps its parameters in its own frame.
    // A lambda capture would live in the temporary lambda object, which is gone by the time the
    // wait ends.
    board->StartCoroutine([](bool& flag) -> engine::Routine {
        co_await engine::WaitForSeconds(0.5f);
        flag = true;
    }(routineRan));

    blocks->Clear();
    board->Clear();
    // The lookups and lists must be empty at once, in the same frame as the clear. The objects
    // themselves are checked further down, after frames have run.
    EXPECT_EQ(board->GetTileOrNull({0, 0}), nullptr);
    EXPECT_EQ(board->TileCount(), 0u);
    EXPECT_TRUE(board->tablets.empty());
    EXPECT_TRUE(board->tunnels.empty());
    EXPECT_TRUE(board->gears.empty() && board->rails.empty() && board->connections.empty());
    EXPECT_TRUE(board->bigObjectDictionary.empty() && board->etcObjects.empty());
    EXPECT_TRUE(board->barricadesVerticalObjs.empty() && board->barricadesHorizontalObjs.empty());
    EXPECT_TRUE(board->startTiles.empty() && board->endTiles.empty());
    EXPECT_FALSE(board->ShuffleOn);
    EXPECT_TRUE(board->IsRailEnd);
    EXPECT_EQ(board->preMapNumber, 0);
    board->Clear();
    blocks->Init();
    EXPECT_TRUE(blocks->blockList.empty());

    // 40 frames are 0.625 seconds, past the routine's wait of 0.5. Had Clear not stopped the
    // routine, the flag would be set by now.
    rt().RunFrames(40);
    EXPECT_FALSE(routineRan);
    for (const auto& o : objects) EXPECT_EQ(o.get(), nullptr);
}

TEST_F(TileManagerTest, ASecondBoardShowsNothingOfTheFirst) {
    auto* catalogue = board->gameObject()->AddComponent<TabletContainer>();
    catalogue->sizes = {{2, 2}};
    board->tabletContainer = catalogue;
    Build("colours: r\n. .\n. .\n@ 0,0 TABLET n 0 3\n");
    ASSERT_EQ(board->tablets.size(), 1u);
    blocks->Clear();
    board->Clear();
    // Destroyed objects go away when a frame runs, so one step separates the two boards.
    rt().Step();
    Build("colours: g\n. .\n. .\n");
    EXPECT_TRUE(board->tablets.empty());
    EXPECT_TRUE(board->bigObjectDictionary.empty());
    // With green as the sole colour of the second stage, a red piece here could come from nowhere
    // but the first board. The count of 4 below likewise leaves no room for old registrations.
    EXPECT_EQ(Dump(2, 2), ".g .g\n.g .g\n");
    EXPECT_EQ(blocks->blockList.size(), 4u);
}

TEST_F(TileManagerTest, ClearOnANeverBuiltBoardOnlyResetsFlags) {
    board->ShuffleOn = true;
    board->IsRailEnd = false;
    board->isMultiCameraWorkEnd = false;
    board->Clear();
    EXPECT_FALSE(board->ShuffleOn);
    EXPECT_TRUE(board->IsRailEnd);
    EXPECT_TRUE(board->IsMultiCameraWorkEnd());
    EXPECT_EQ(board->TileCount(), 0u);
}

// ---------------------------------------------------------------- damage routing

TEST_F(TileManagerTest, HitsOnAPieceGoToItsBigObjectWithTheCell) {
    // The probe has to be registered before Build, since the big objects are created from this
    // template during the build.
    UseBigProbes();
    Build("colours: r\n" + Section(".", 3, 4) + "@ 0,0 BIG_SIDE\n@ 2,1 BIG_SIDE\n");
    ASSERT_EQ(board->bigObjectDictionary.size(), 2u);
    // A big object covers 2 x 2 cells from its left top, so the one at (2, 1) reaches to (3, 2).
    // Hitting its last piece shows that the hit carries the cell that was struck and not the
    // object's corner. The trailing 1 in the expected text is the numeric value of LEFT.
    GameBlock* second = Cell(3, 2)->NormalBlock();
    board->BigSidePop(second, EColor::RED, EDirection::LEFT);
    board->BigBombPop(Cell(0, 1)->NormalBlock());
    board->BigBombPop(Cell(0, 2)->NormalBlock());  // an ordinary block belongs to no big object
    EXPECT_EQ(Big(0)->hits, std::vector<std::string>{"blast 0,1"});
    EXPECT_EQ(Big(1)->hits, std::vector<std::string>{"side 3,2 1"});
}

TEST_F(TileManagerTest, BigClearTakesTheObjectOffTheBoardOnce) {
    UseBigProbes();
    Build("colours: r\n" + Section(".", 2, 3) + "@ 0,0 BIG_SIDE\n");
    BigProbe* big = Big(0);
    GameBlock* leftTop = Cell(0, 0)->NormalBlock();
    EXPECT_EQ(board->GetLeftTopBlockInBigObjOrNull(big), leftTop);
    // Clearing the object must also unregister its four pieces. The count is taken beforehand
    // because the total depends on the rest of the board.
    const size_t registered = blocks->blockList.size();
    board->BigClear(big);
    EXPECT_TRUE(board->bigObjectDictionary.empty());
    EXPECT_EQ(Dump(3, 2), ".- .- .r\n.- .- .r\n");
    EXPECT_EQ(blocks->blockList.size(), registered - 4);
    // The pointers to the piece and the object are used again before Step, because pending
    // destroys run there.
    EXPECT_EQ(leftTop->ID(), EID::NONE);
    EXPECT_EQ(board->GetLeftTopBlockInBigObjOrNull(big), nullptr);
    board->BigClear(big);  // already gone: nothing
    rt().Step();
    EXPECT_TRUE(board->CheckEndBigAnim());
}

// The two resets one after the other, and the pop step's single walk that does both.
TEST_F(TileManagerTest, EndOfAStepResetsCellsAndBigObjects) {
    for (const bool together : {false, true}) {
        SCOPED_TRACE(together ? "EndBombStep" : "TileBombEnd, ClearBombCondition");
        UseBigProbes();
        Build("colours: r\n" + Section(".", 2, 2) + "@ 0,0 BIG_SIDE\n");
        BigProbe* big = Big(0);
        // The reset must cover the per-cell damage map, the once-per-step flag and the marks on
        // the cells themselves.
        big->isDamaged[{1, 1}] = true;
        big->isDamagedOnce = true;
        big->IsEndAnim = false;
        EXPECT_FALSE(board->CheckEndBigAnim());
        Cell(1, 0)->IsDamagedThisTurn = true;
        Cell(0, 1)->IsBombActive = true;
        // One cell carries the damage mark, one the blast mark and this one both. A combined walk
        // that handled just the first mark it met would leave something behind here.
        Cell(1, 1)->IsDamagedThisTurn = Cell(1, 1)->IsBombActive = true;
        if (together) {
            board->EndBombStep();
        } else {
            board->TileBombEnd();
            board->ClearBombCondition();
        }
        for (const Vector2Int at : {Vector2Int{1, 0}, Vector2Int{0, 1}, Vector2Int{1, 1}}) {
            EXPECT_FALSE(Cell(at.x, at.y)->IsDamagedThisTurn) << at.x << "," << at.y;
            EXPECT_FALSE(Cell(at.x, at.y)->IsBombActive) << at.x << "," << at.y;
        }
        EXPECT_FALSE((big->isDamaged[{1, 1}]));
        EXPECT_FALSE(big->isDamagedOnce);
    }
}

TEST_F(TileManagerTest, AGroupTouchesJamOnlyUntilAPieceWithoutACell) {
    Build("colours: r\n. . .\n@ 2,0 JAM\n");
    GameBlock* a = Cell(0, 0)->NormalBlock();
    GameBlock* b = Cell(1, 0)->NormalBlock();
    GameBlock* onJam = Cell(2, 0)->NormalBlock();
    EXPECT_TRUE(board->IsJamTiles({a, b, onJam}));
    EXPECT_FALSE(board->IsJamTiles({a, b}));
    // Both sides of the link are cut, the cell's list and the block's own handle. The scan then
    // stops at b and does not reach the third block, so the group counts as off the jam although
    // one piece still stands on it.
    Cell(1, 0)->RemoveBlock(b);
    b->tile.reset();
    EXPECT_FALSE(board->IsJamTiles({a, b, onJam}));
    EXPECT_FALSE(board->IsJamTiles({}));
}

TEST_F(TileManagerTest, TabletClearForgetsOnlyAKnownTablet) {
    auto* catalogue = board->gameObject()->AddComponent<TabletContainer>();
    catalogue->sizes = {{2, 2}};
    board->tabletContainer = catalogue;
    Build("colours: r\n. .\n. .\n@ 0,0 TABLET n 0 3\n");
    ASSERT_EQ(board->tablets.size(), 1u);
    board->TabletClear(nullptr);
    EXPECT_EQ(board->tablets.size(), 1u);
    board->TabletClear(board->tablets[0].get());
    EXPECT_TRUE(board->tablets.empty());
}

}  // namespace

// ---------------------------------------------------------------- drop paths and falling

namespace {

// The drop paths as "x,y x,y ..." (downstream first), joined by " | ".
std::string Paths(const TileManager& board) {
    std::string out;
    for (const auto& path : board.endToStartTiles) {
        if (!out.empty()) out += " | ";
        std::string one;
        for (const auto& h : path) {
            if (!one.empty()) one += ' ';
            one += std::to_string(h->Matrix().x) + "," + std::to_string(h->Matrix().y);
        }
        out += one;
    }
    return out;
}

// One visit of the drop state: mark, one gravity step, marks recomputed on leaving.
void GravityStep(TileManager& board, BlockManager& blocks) {
    board.DropCheck();
    board.Drop();
    blocks.EndDrop();
}


// ---------------------------------------------------------------- boosters

class TileManagerBoosterTest : public TileManagerTest {
protected:
    void SetUp() override {
        TileManagerTest::SetUp();
        // The saved item counts go to a temporary folder, so the tests neither read nor change
        // real player data.
        ASSERT_TRUE(engine::PlayerPrefs::Open(dir.path()));
        player = engine::GameObject::Create("PlayerData")->AddComponent<PlayerData>();
        player->LoadData();
        // A stock of 2 lets a test tell a spent booster from a refused one, and leaves enough for
        // the cross, which one table uses twice.
        player->SetItemHammer(2);
        player->SetItemCross(2);
        player->SetItemBomb(2);
        player->SetItemColor(2);
        // The booster cursors hold the count while they play.
        EffectTemplates::MakeCursors(*AnimationManager::GetInstance(), nullptr);
        // The turn loop is replaced by two callbacks. The first reads the state member at the time
        // of the call, so a test can change it midway. The second counts the hand-over and records
        // at that very moment whether blasts and animations had ended; checking after the wait
        // would be too late to prove it.
        TurnLoopSeam::Install({[this] { return state; }, [this] {
                                   ++drops;
                                   settledAtDrop = !board->IsBombing() && AnimationManager::AnimCount == 0 &&
                                                   AnimationManager::RainbowCount == 0;
                               }});
    }
    void TearDown() override {
        // The store is closed before the TempDir member goes away, which happens after TearDown
        // when the fixture itself is destroyed.
        engine::PlayerPrefs::Close();
        TileManagerTest::TearDown();
    }
    int Count(EUseItem item) const {
        switch (item) {
            case EUseItem::HAMMER: return player->ItemHammer();
            case EUseItem::CROSS: return player->ItemCross();
            case EUseItem::BOMB: return player->ItemBomb();
            // Anything but the first three kinds reads the colour stock, NONE included. That is
            // why the test for refused taps asks for the hammer when nothing is armed.
            default: return player->ItemColor();
        }
    }
    // The booster armed and the block at the cell tapped.
    void Tap(EUseItem item, int x, int y) {
        stage->SelectItem = item;
        board->ClickBlock(Cell(x, y)->GetUppermostBlockOrNull());
    }
    // The drop callback installed in SetUp just counts, so nothing refills the holes and the dump
    // shows the exact shape a booster cut.
    void BuildOpen(const std::string& extra = "") { Build("colours: r\n" + Section(".") + extra); }

    TempDir dir{"tp-boosters"};
    PlayerData* player = nullptr;
    std::optional<std::string> state = std::string("WAITUSERINPUT");
    int drops = 0;
    bool settledAtDrop = false;
};

TEST_F(TileManagerBoosterTest, EachBoosterActsOnTheTappedCellAndHandsTheTurnToDrop) {
    using R = std::initializer_list<std::string_view>;
    struct Case {
        const char* name;
        EUseItem item;
        const char* extra;
        R after;
    };
    // All taps hit (4, 4). The cross clears row 4 and column 4, and on a rhombus rows 3 to 5 and
    // columns 3 to 5. The bomb clears a diamond where the column and row distances add up to at
    // most 4: in row 1, three rows away, that leaves columns 3 to 5.
    const Case cases[] = {
        {"hammer", EUseItem::HAMMER, "",
         {"rrrrrrrrr", "rrrrrrrrr", "rrrrrrrrr", "rrrrrrrrr", "rrrr-rrrr", "rrrrrrrrr", "rrrrrrrrr", "rrrrrrrrr",
          "rrrrrrrrr"}},
        {"cross", EUseItem::CROSS, "",
         {"rrrr-rrrr", "rrrr-rrrr", "rrrr-rrrr", "rrrr-rrrr", "---------", "rrrr-rrrr", "rrrr-rrrr", "rrrr-rrrr",
          "rrrr-rrrr"}},
        {"cross on a rhombus", EUseItem::CROSS, "@ 4,4 RHOMBUS r\n",
         {"rrr---rrr", "rrr---rrr", "rrr---rrr", "---------", "---------", "---------", "rrr---rrr", "rrr---rrr",
          "rrr---rrr"}},
        {"bomb", EUseItem::BOMB, "",
         {"rrrr-rrrr", "rrr---rrr", "rr-----rr", "r-------r", "---------", "r-------r", "rr-----rr", "rrr---rrr",
          "rrrr-rrrr"}},
        {"colour on a colour bomb", EUseItem::COLOR, "@ 4,4 COLOR_BOMB\n",
         {"---------", "---------", "---------", "---------", "---------", "---------", "---------", "---------",
          "---------"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        blocks->Clear();
        board->Clear();
        rt().Step();
        drops = 0;
        BuildOpen(c.extra);
        // The count is read afresh because the stock carries over between cases: the two cross
        // cases take it from 2 to 1 and then to 0.
        const int before = Count(c.item);
        Tap(c.item, 4, 4);
        // The item is spent and disarmed at the tap, while the blast comes later. The count of 1
        // is the cursor animation holding the board until then.
        EXPECT_EQ(Count(c.item), before - 1);
        EXPECT_EQ(stage->SelectItem, EUseItem::NONE);
        EXPECT_TRUE(stage->isTurnDuring);
        EXPECT_EQ(AnimationManager::AnimCount, 1);
        ASSERT_TRUE(rt().RunUntil([&] { return drops > 0; }, 600));
        EXPECT_TRUE(settledAtDrop);
        EXPECT_EQ(stage->PreMoveCount, 0);  // a booster spends no move
        EXPECT_EQ(Dump(), boardtest::Rows(c.after));
    }
}

TEST_F(TileManagerBoosterTest, TheColourBoosterRunsTheLightningFromTheTappedBlock) {
    blocks->realRainbow = true;
    // The tapped cell (1, 0) is green, so the three greens at columns 1, 3 and 5 go and the reds
    // stay.
    Build("colours: r\n.r .g .r .g .r .g");
    Tap(EUseItem::COLOR, 1, 0);
    ASSERT_TRUE(rt().RunUntil([&] { return drops > 0; }, 600));
    EXPECT_TRUE(settledAtDrop);
    EXPECT_EQ(Dump(6, 1), ".r .- .r .- .r .-\n");
}

TEST_F(TileManagerBoosterTest, RefusedTapsSpendNothingAndKeepTheBoosterArmed) {
    data.blockData[EID::METAL_BOX].depth = EDepth::NORMAL;  // an obstacle that cannot break
    // Being open to bombs is not enough for the hammer: the first case below still expects this
    // block to refuse the tap.
    BlockPopProperty hard{};
    hard.BombPop = true;
    data.blockData[EID::METAL_BOX].popProperty = hard;
    Build("colours: r\n. ._ ._\n@ 1,0 METAL_BOX\n@ 2,0 BOOSTER_GREATBOMB r");
    struct Case {
        const char* name;
        EUseItem item;
        int x;
        std::optional<std::string> loopState;
    };
    const Case cases[] = {
        {"hammer on a block that cannot break", EUseItem::HAMMER, 1, "WAITUSERINPUT"},
        {"colour on an obstacle", EUseItem::COLOR, 1, "WAITUSERINPUT"},
        {"colour on a kind past the fish", EUseItem::COLOR, 2, "WAITUSERINPUT"},
        {"nothing armed", EUseItem::NONE, 0, "WAITUSERINPUT"},
        {"the turn loop is busy", EUseItem::BOMB, 0, "POP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state = c.loopState;
        Tap(c.item, c.x, 0);
        EXPECT_EQ(stage->SelectItem, c.item);
        EXPECT_EQ(Count(c.item == EUseItem::NONE ? EUseItem::HAMMER : c.item), 2);
        EXPECT_FALSE(stage->isTurnDuring);
        EXPECT_EQ(AnimationManager::AnimCount, 0);
    }
    // Nearly a second passes, so a turn that was wrongly started with a delay would show up as a
    // drop.
    rt().RunFrames(60);
    EXPECT_EQ(drops, 0);
    // Without a turn loop the tap is taken.
    state.reset();
    Tap(EUseItem::HAMMER, 0, 0);
    EXPECT_EQ(player->ItemHammer(), 1);
}

TEST_F(TileManagerBoosterTest, ABlockGoneDuringTheAnimationStillEndsTheTurn) {
    BuildOpen();
    Tap(EUseItem::BOMB, 4, 4);
    // The tap has already chosen this block but its animation is still playing, so removing it now
    // leaves the booster without a target when the blast is due.
    GameBlock* chosen = Cell(4, 4)->NormalBlock();
    Cell(4, 4)->RemoveBlock(chosen);
    chosen->Clear();
    ASSERT_TRUE(rt().RunUntil([&] { return drops > 0; }, 600));
    EXPECT_EQ(drops, 1);
    std::string row = "rrrrrrrrr";
    // The single hole is the block taken off by hand. The bomb hits nothing, yet the turn is still
    // handed on, since otherwise the board would wait for good.
    EXPECT_EQ(Dump(), boardtest::Rows({row, row, row, row, "rrrr-rrrr", row, row, row, row}));
}

TEST_F(TileManagerBoosterTest, ACountNeverGoesBelowZeroAndNoPlayerDataSpendsNothing) {
    BuildOpen();
    player->SetItemHammer(0);  // armed in test mode without stock
    Tap(EUseItem::HAMMER, 0, 0);
    EXPECT_EQ(player->ItemHammer(), 0);
    ASSERT_TRUE(rt().RunUntil([&] { return drops == 1; }, 600));
    // The step is needed for the destroy to take effect, so that the next tap finds no player
    // data. The drop counter keeps running: the first tap made it 1, this one makes it 2.
    engine::GameObject::Destroy(player->gameObject());
    rt().Step();
    Tap(EUseItem::HAMMER, 1, 0);
    EXPECT_TRUE(rt().RunUntil([&] { return drops == 2; }, 600));
    EXPECT_EQ(Cell(1, 0)->NormalBlock(), nullptr);
}

}  // namespace

TEST_F(TileManagerTest, DropPathsRunDownstreamFirstFromStartThenEndCells) {
    const struct {
        const char* name;
        const char* text;
        const char* paths;
    } cases[] = {
        {"two START paths meet: the earlier owns the rest", "S> . S<\n# ._ #\n# E_ #\n", "1,2 1,1 1,0 0,0 | 2,0"},
        {"a START on an earlier path gets itself alone", "S\nS\nE\n", "0,2 0,1 0,0 | 0,1"},
        {"an END no START reaches is walked upstream to the turn", ".> .\n# .\n# E\n", "1,2 1,1 1,0"},
        {"an END whose upstream cell drops off the board", ".<\nE\n", "0,1"},
        {"ladders are stepped over", "S\nL\nE\n", "0,2 0,0"},
        {"a tunnel leads on to its exit", "S ._\n._ E\n@ 0,0 TUNNEL_ENTRANCE n 1 101\n@ 1,1 TUNNEL_EXIT n 1 0\n",
         "1,1 0,0"},
        {"a START path stops before a void cell", "S\n#\n", "0,0"},
    };
    // In the first case (0, 0) leads right to (1, 0) and down to the END at (1, 2), so it owns all
    // four cells. The START at (2, 0) meets that path at once and keeps itself alone. In the third
    // case the walk up from the END takes (1, 1) and (1, 0) but leaves out (0, 0), which drops
    // sideways into the run.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Build(std::string("colours: r\n") + c.text);
        EXPECT_EQ(Paths(*board), c.paths);
        board->Clear();
        blocks->Clear();
    }
}

TEST_F(TileManagerTest, NextAndPreviousFollowTheFirstPathThatHoldsTheCell) {
    Build("colours: r\nS\nS\nE\n#\n");
    EXPECT_EQ(board->GetNextTileOrNull(Cell(0, 0)), Cell(0, 1));
    EXPECT_EQ(board->GetNextTileOrNull(Cell(0, 2)), nullptr);  // the resting cell
    // Cell (0, 1) is a START itself and lies on two paths, once below (0, 0) and once alone. The
    // answer comes from the earlier path; the later one would say there is no previous cell.
    EXPECT_EQ(board->GetPreviousTileOrNull(Cell(0, 1)), Cell(0, 0));
    EXPECT_EQ(board->GetPreviousTileOrNull(Cell(0, 0)), nullptr);
    EXPECT_EQ(board->GetNextTileOrNull(Cell(0, 3)), nullptr);  // on no path
    EXPECT_FALSE(board->IsExistEndToStartTile(Cell(0, 3)));
    EXPECT_TRUE(board->IsExistEndToStartTile(Cell(0, 1)));
}

TEST_F(TileManagerTest, DropDataThatGoesRoundInACircleStillEnds) {
    const struct {
        const char* name;
        const char* text;
        const char* paths;
        bool said;
    } cases[] = {
        {"a tunnel back up the END's own run", ".\n.\nE_\n@ 0,1 TUNNEL_ENTRANCE n 1 0\n@ 0,0 TUNNEL_EXIT n 1 1\n",
         "0,2 0,1 0,0", true},
        {"drop directions that turn in a circle", "S> .\n.^ .<_\n", "0,1 1,1 1,0 0,0", false},
        {"ladders that lead into each other", "S #\nL> L<\n", "0,0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The capture must exist before Build, because the warning about a circle is written while
        // the paths are laid.
        engine::LogCapture log;
        Build(std::string("colours: r\n") + c.text);
        EXPECT_EQ(Paths(*board), c.paths);
        EXPECT_EQ(log.Contains("runs in a circle"), c.said);
        // Finishing is the point here: a walk that followed the circle without a stop would hang
        // the test in one of these calls or in the arrow frames after them.
        for (int i = 0; i < 3; ++i) GravityStep(*board, *blocks);
        board->ShowGravity();
        rt().RunFrames(200);
        board->Clear();
        blocks->Clear();
    }
}

TEST_F(TileManagerTest, GravityStepsOnSmallBoards) {
    const struct {
        const char* name;
        const char* text;
        int columns, rows;
        std::vector<std::string> afterEachStep;
    } cases[] = {
        {"one cell per step along a path into an END", "Sy\n._\n._\nE_\n", 1, 4,
         {"S-\n.y\n.-\nE-\n", "S-\n.-\n.y\nE-\n", "S-\n.-\n.-\nEy\n"}},
        {"a path that ends in no END never moves", "Sy Sg\n._ ._\nEr .r\n", 2, 3,
         {"S- Sg\n.y .-\nEr .r\n", "S- Sg\n.y .-\nEr .r\n"}},
        {"the later of two meeting START paths never falls", "S>y .g S<b\n# ._ #\n# E_ #\n", 3, 3,
         {"S>- .y S<b\n#- .g #-\n#- E- #-\n", "S>- .- S<b\n#- .y #-\n#- Eg #-\n", "S>- .- S<b\n#- .y #-\n#- Eg #-\n"}},
        {"a ladder is passed, never rested on", "Sy\nL\nE_\n", 1, 3, {"S-\nL-\nEy\n"}},
        {"a tunnel entrance drops into its exit", "Sy ._\n._ E_\n@ 0,0 TUNNEL_ENTRANCE n 1 101\n@ 1,1 TUNNEL_EXIT n 1 0\n",
         2, 2, {"S- .-\n.- Ey\n"}},
        {"LEFT side drops first; RIGHT only when no LEFT one is marked anywhere",
         "Sy Sr Sy So Sy\n. .b .p .g .\nE_ E E E E_\n@ 0,1 BOX\n@ 4,1 BOX\n@ 1,2 BOX\n@ 2,2 BOX\n@ 3,2 BOX\n", 5, 3,
         {"Sy S- Sy So Sy\n.* .r .p .g .*\nEb E* E* E* E-\n", "Sy S- Sy S- Sy\n.* .r .p .o .*\nEb E* E* E* Eg\n"}},
        {"no side drop under an empty START cell", "# Sb\nS_ .g\nE_ E\n@ 1,2 BOX\n", 2, 3, {"#- Sb\nS- .g\nE- E*\n"}},
        {"a side drop under a START cell shut by a cover", "# Sb\nS_ .g\nE_ E\n@ 1,2 BOX\n@ 0,1 ICE\n", 2, 3,
         {"#- S-\nS- .b\nEg E*\n"}},
        // (1, 1) must not slide into (0, 2) while (0, 1) falls there; the START's block may
        // slide into (0, 1) as it empties, since above it is only a void cell.
        {"no side drop into a cell whose upstream block still falls", "# Sb\n.y .g\nE_ E\n@ 1,2 BOX\n", 2, 3,
         {"#- S-\n.b .g\nEy E*\n"}},
        {"a tunnel entrance never side-drops",
         "# Sb\nS_ .g\nE_ E\n@ 1,2 BOX\n@ 0,1 ICE\n@ 1,1 TUNNEL_ENTRANCE n 1 102\n@ 1,2 TUNNEL_EXIT n 1 101\n", 2, 3,
         {"#- Sb\nS- .g\nE- E*\n"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Build(std::string("colours: r\n") + c.text);
        // The steps run on from one another without a rebuild. In the case for LEFT before RIGHT,
        // step one slides b from (1, 1) into (0, 2) while g at (3, 1) waits; in step two no left
        // slide is marked, and g goes into (4, 2).
        for (std::size_t i = 0; i < c.afterEachStep.size(); ++i) {
            GravityStep(*board, *blocks);
            EXPECT_EQ(Dump(c.columns, c.rows), c.afterEachStep[i]) << "after step " << i + 1;
        }
        board->Clear();
        blocks->Clear();
    }
}

TEST_F(TileManagerTest, MarkingNeverTouchesTheRestingCell) {
    // The END's block could go on into the cell below, but the END is where blocks rest.
    Build("colours: r\nSy\nEg\n._\n");
    GameBlock* resting = Cell(0, 1)->NormalBlock();
    // With the END's block at rest, the cell under the START stays full, so the yellow one above
    // cannot be marked either and the whole check answers false.
    EXPECT_FALSE(board->CheckDrop());
    EXPECT_FALSE(resting->IsDropped);
}

TEST_F(TileManagerTest, StraightMarksRunUpAWholeColumnAtOnce) {
    Build("colours: r\nSy\n.g\n.b\nE_\n");
    EXPECT_TRUE(board->DropCheck());
    // Just (0, 3) is empty at first. The blue above it may fall, which frees its cell for the
    // green, and that in turn for the yellow, so one check marks three blocks.
    for (int y = 0; y < 3; ++y) EXPECT_TRUE(Cell(0, y)->NormalBlock()->IsDropped) << y;
    // A new block is refused while the marked column has yet to move, and allowed once Drop has
    // emptied the START cell.
    EXPECT_FALSE(board->IsAbleToCreateBlock());
    board->Drop();
    EXPECT_EQ(Dump(1, 4), "S-\n.y\n.g\nEb\n");
    EXPECT_TRUE(board->IsAbleToCreateBlock());
}


// ---------------------------------------------------------------- gravity arrows

namespace {

// A shown practice tutorial linked to the stage for its lifetime.
struct TutorialShown {
    explicit TutorialShown(StageManager& stage) : stage(stage) {
        stage.tutorialController = engine::GameObject::Create("Tutorial")->AddComponent<TutorialController>();
    }
    // Unlinks the tutorial from the stage; the object it was attached to is not destroyed here.
    ~TutorialShown() { stage.tutorialController = {}; }
    StageManager& stage;
};

// Arrows are recognised by their AutoDestroy component, so another object carrying one would be
// counted as an arrow too.
std::vector<AutoDestroy*> Arrows() { return engine::Runtime::Get().FindObjectsOfType<AutoDestroy>(); }

TEST_F(TileManagerTest, GravityArrowsRunDownEveryPathOneWaveAtATime) {
    Build("colours: r\nS> . S<\n# . #\n# E #\n");
    // Set-up shows them because some cell does not drop DOWN; the first wave is at once.
    auto first = Arrows();
    ASSERT_EQ(first.size(), 2u);  // both START cells
    // A set is used because the order in which the two arrows are found is not fixed. The START
    // cells drop right and left, hence the two different turns.
    std::set<float> turns;
    for (AutoDestroy* a : first) turns.insert(a->gameObject()->localRotationZ());
    EXPECT_EQ(turns, (std::set<float>{90, 270}));
    EXPECT_TRUE(Near(first[0]->gameObject()->position(), Cell(0, 0)->GetWorldPosition()) ||
                Near(first[1]->gameObject()->position(), Cell(0, 0)->GetWorldPosition()));
    // The later START's path is itself alone: it adds nothing to the next wave.
    const std::size_t expected[] = {3, 4, 5, 5};
    for (std::size_t n : expected) {
        // The first path has four cells and the second one. Wave one shows both START cells, then
        // (1, 0), (1, 1) and (1, 2) bring the count to 3, 4 and 5, and the last wait adds nothing.
        rt().RunFrames(10);  // 0.156 s
        EXPECT_EQ(Arrows().size(), n);
    }
}

TEST_F(TileManagerTest, NoGravityArrowsAtSetUpWhenEverythingDropsDown) {
    Build("colours: r\nS S\n. .\nE E\n");
    EXPECT_TRUE(Arrows().empty());
    board->ShowGravity();  // the idle reminder still shows them
    EXPECT_EQ(Arrows().size(), 2u);
    rt().RunFrames(40);
    EXPECT_EQ(Arrows().size(), 6u);
}

TEST_F(TileManagerTest, NoGravityArrowsWhileTheTutorialIsShown) {
    // The tutorial must be linked before Build, since set-up would show arrows by itself on a
    // board with sideways drops.
    TutorialShown tutorial(*stage);
    Build("colours: r\nS< .<\n");  // not at set-up either
    board->ShowGravity();
    rt().RunFrames(40);
    EXPECT_TRUE(Arrows().empty());
}

// ---------------------------------------------------------------- shuffle

class ShuffleTest : public TileManagerTest {
protected:
    struct FailSeams : StageSeams {
        int fails = 0;
        void EditorShowFailPopup() override { ++fails; }
    };
    void SetUp() override {
        TileManagerTest::SetUp();
        StageSeams::Install(&seams);
    }
    void TearDown() override {
        // The installed pointer refers to a member of this fixture, so it is taken back before the
        // fixture is destroyed.
        StageSeams::Install(nullptr);
        TileManagerTest::TearDown();
    }
    // Turns seconds into frames at 64 a second, rounded to the nearest: 0.65 gives 41.6 + 0.5, cut
    // to 42 frames.
    void Seconds(float s) { rt().RunFrames(static_cast<long>(s * 64.0f + 0.5f)); }
    std::map<Vector2Int, GameBlock*> Pieces() const {
        std::map<Vector2Int, GameBlock*> out;
        for (const auto& h : board->tileDictionary.Ordered())
            if (GameBlock* b = h->NormalBlock()) out[h->Matrix()] = b;
        return out;
    }
    // Every piece stands in its own cell, drawn there, one per cell.
    void ExpectSettled() const {
        for (const auto& [at, b] : Pieces()) {
            EXPECT_EQ(b->Tile(), Cell(at.x, at.y)) << at.x << "," << at.y;
            EXPECT_TRUE(Near(b->gameObject()->localPosition(), Cell(at.x, at.y)->GetPosition())) << at.x << "," << at.y;
        }
    }
    FailSeams seams;
};

TEST_F(ShuffleTest, PlainBlocksAreDealtAnewAndGlideThereWhilePiecesThatMayNotMoveStay) {
    Build("colours: r g b\n" + Section(".-", 5, 5) + "@ 1,2 X r\n@ 3,3 JAIL\n");
    board->SetPreViewLeftTopTileMatrix({0, 1});  // row 0 lies outside the window
    int searches = 0;
    blocks->hintChecks = 0;
    // A deal with a match already on the board is refused. Two refusals make the third deal the
    // accepted one, and the hint counter, which goes up once a deal, must then read 3.
    blocks->popAnswer = [&](bool) { return ++searches <= 2; };  // two deals with a ready match
    const auto before = Pieces();

    board->SetShuffleTile();
    rt().RunFrames(1);
    EXPECT_TRUE(board->ShuffleOn);
    // Counted from the start, the checks fall after 36, 42, 64 and 83 frames, or about 0.56, 0.66,
    // 1.0 and 1.3 seconds: still waiting, dealt but not yet shown, gliding, and finished.
    Seconds(0.55f);
    EXPECT_EQ(blocks->hintChecks, 0);  // still waiting
    Seconds(0.1f);
    EXPECT_EQ(blocks->hintChecks, 3);
    EXPECT_EQ(Pieces(), before);  // the old arrangement shows first
    EXPECT_TRUE(board->ShuffleOn);
    Seconds(0.35f);
    EXPECT_FALSE(blocks->IsMovingEnd());
    EXPECT_TRUE(board->ShuffleOn);
    Seconds(0.3f);
    EXPECT_FALSE(board->ShuffleOn);
    EXPECT_TRUE(blocks->IsMovingEnd());

    const auto after = Pieces();
    ASSERT_EQ(after.size(), before.size());
    std::set<GameBlock*> movedBefore, movedAfter;
    int changed = 0;
    for (const auto& [at, b] : before) {
        // Three kinds of piece keep their cell: those in row 0 above the window, the special at
        // (1, 2) and the block under the jail at (3, 3).
        const bool stays = at.y == 0 || at == Vector2Int{1, 2} || at == Vector2Int{3, 3};
        if (stays) {
            EXPECT_EQ(after.at(at), b) << at.x << "," << at.y;
            continue;
        }
        movedBefore.insert(b);
        movedAfter.insert(after.at(at));
        // A block may be dealt back onto its own cell, so the test asks for some change and not
        // for a change everywhere.
        if (after.at(at) != b) ++changed;
    }
    EXPECT_EQ(movedBefore, movedAfter);  // the same blocks, colours unchanged
    EXPECT_GT(changed, 0);
    // The jailed cell holds the block and its cover, the others one block. A piece left listed in
    // its old cell after the move would show up here as one too many.
    const Vector2Int jailed{3, 3};
    for (const auto& entry : after)
        EXPECT_EQ(Cell(entry.first.x, entry.first.y)->blocks.size(), entry.first == jailed ? 2u : 1u);
    ExpectSettled();
    EXPECT_EQ(seams.fails, 0);
}

TEST_F(ShuffleTest, ColoursThatCanFormNoMoveLoseTheStageAfterTheLastDeal) {
    Build("colours: r\n.r .g\n.b .y\n");
    stage->isEditorMode = true;
    // The two searches are wired to the real ones here. Naming the base class in the call bypasses
    // virtual dispatch, so BlockManager's own search answers and not an override.
    blocks->hintAnswer = [this] { return blocks->BlockManager::HintCheck() != nullptr; };
    blocks->popAnswer = [this](bool isFirst) { return blocks->BlockManager::PopCheck(isFirst); };
    blocks->hintChecks = 0;
    std::multiset<EColor> colours;
    for (const auto& [at, b] : Pieces()) colours.insert(b->color);

    board->SetShuffleTile();
    Seconds(0.65f);
    // Four blocks of four colours can form no move however they are dealt, so the hint search
    // fails until the limit on deals is reached, and the loss is reported once.
    EXPECT_EQ(blocks->hintChecks, TileManager::kMaxDeals);
    EXPECT_EQ(seams.fails, 1);
    EXPECT_TRUE(board->ShuffleOn);  // the last deal is still shown
    Seconds(1.0f);
    EXPECT_FALSE(board->ShuffleOn);
    std::multiset<EColor> after;
    for (const auto& [at, b] : Pieces()) after.insert(b->color);
    EXPECT_EQ(after, colours);
    EXPECT_EQ(Pieces().size(), 4u);
    ExpectSettled();
}

TEST_F(ShuffleTest, ALonePlainBlockIsDealtOntoItsOwnCell) {
    Build("colours: r\n.r .-\n@ 1,0 BOX\n");
    GameBlock* piece = Cell(0, 0)->NormalBlock();
    board->SetShuffleTile();
    // 1.5 seconds cover the wait and the glide. With a single movable block and a single free
    // place the deal can change nothing, yet the shuffle must still end and release the board.
    Seconds(1.5f);
    EXPECT_FALSE(board->ShuffleOn);
    EXPECT_EQ(Cell(0, 0)->NormalBlock(), piece);
    EXPECT_EQ(Cell(1, 0)->NormalBlock()->ID(), EID::BOX);
    ExpectSettled();
}


TEST_F(TileManagerTest, TheBoardIsBombingExactlyWhileACellRunsABlast) {
    const struct {
        const char* name;
        std::function<void(GameTile*)> end;
    } cases[] = {
        {"the blast ends", [](GameTile* c) { c->SetBombing(false); }},
        {"the cell is set up again", [](GameTile* c) { c->Setting(c->Matrix(), ETileKind::NORMAL, EDirection::DOWN); }},
        {"the cell is cleared", [](GameTile* c) { c->Clear(); }},
        {"the cell is destroyed", [this](GameTile* c) {
             // A destroy takes effect when a frame runs, so the blast count is released then and
             // not at the call itself.
             engine::GameObject::Destroy(c->gameObject());
             rt().RunFrames(1);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Build("colours: r\nSr Sg\n.b .y\nEy Er\n");
        EXPECT_FALSE(board->IsBombing());
        GameTile* cell = Cell(1, 1);
        cell->SetBombing(true);
        // Blasts on one cell are counted, so two starts need two ends. Setting up, clearing or
        // destroying the cell must instead release both at once.
        cell->SetBombing(true);
        Cell(0, 1)->SetBombing(false);  // not below 0, and no blast elsewhere
        EXPECT_TRUE(board->IsBombing());
        if (std::string(c.name) == "the blast ends") {
            cell->SetBombing(false);
            EXPECT_TRUE(board->IsBombing()) << "one of the two blasts still runs";
        }
        c.end(cell);
        EXPECT_FALSE(board->IsBombing());
        // The blast count is static and outlives a board: a blast left in it would make the next
        // case, and later tests, start on a board that seems to be bombing.
        EXPECT_FALSE(GameTile::AnyBombing());
        board->Clear();
        blocks->Clear();
        rt().RunFrames(1);
    }
}

}  // namespace
