/*
 * Exercises a board cell through boards written as text: its layers of pieces, border lines,
 * swapping, damage, blasts and falling. A test builds the board, calls one cell, and reads the
 * outcome from the pieces, the recorded hits and sounds, or a text dump of the board. Blasts are
 * registered first and then run in waves over several frames, so their results are read after the
 * board has settled. Block data, templates and the editor have to be set up before Build, because
 * the pieces and lines are made there. Several flags are static and are put back by hand.
 */
#include "_GamePlay/GameTile.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "_GamePlay/BoardSound.h"
#include "_GamePlay/CameraWork.h"
#include "_GamePlay/_GameBlock/GameBlock.h"
#include "_GamePlay/_GameBlock/ObstacleBlock.h"
#include "_GamePlay/_Manager/AnimationManager.h"
#include "_GamePlay/_MapEditor/MapEditor.h"
#include "_UI/Popup/PopupManager.h"
#include "_Module/EnumNames.h"
#include "engine/GameObject.h"
#include "engine/Haptics.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "game/_GamePlay/BoardFixture.h"

using namespace game;
using boardtest::BoardTest;

namespace {

// An obstacle that writes down every hit routed to it and, like a real piece, marks its cell
// damaged when a blast reaches it.
struct HitProbe : ObstacleBlock {
    // Shared by all probes, because the template creates them and a test has no chance to hand
    // each one a log. While it is null the hits are not written down.
    static inline std::vector<std::string>* log = nullptr;
    int bombHits = 0;
    // The position is read from the probe's cell at the time of the hit, so an entry names the
    // cell that was struck, as in "1,2 side DOWN".
    std::string Where() const {
        const Vector2Int m = Tile()->Matrix();
        return std::to_string(m.x) + "," + std::to_string(m.y);
    }
    void Note(const std::string& what) const {
        if (log) log->push_back(Where() + " " + what);
    }
    // A direction without a name is logged as "?" instead of failing.
    void SidePop(EColor, EDirection direction) override {
        Note("side " + std::string(EnumNames::NameOf(direction).value_or("?")));
    }
    void BombSidePop() override { Note("blast side"); }
    void BombPop() override {
        // Counted apart from the log, so a test can ask how many blasts reached one particular
        // probe.
        ++bombHits;
        Note("blast");
        // This mark is what makes the cell turn away further hits in the same step; a probe that
        // left it out would not behave like a piece that took damage.
        Tile()->IsDamagedThisTurn = true;
    }
};

class GameTileTest : public BoardTest {
protected:
    std::vector<std::string> hits;
    // Call this before Build: obstacles made from the template afterwards are probes, while
    // existing ones stay as they are.
    void UseProbes() {
        HitProbe::log = &hits;
        engine::Templates::Register("bckObstacle", [](engine::GameObject& g) {
            g.AddComponent<engine::SpriteRenderer>();
            g.AddComponent<HitProbe>();
        });
    }
    void TearDown() override {
        // The log points into this fixture, so the static pointer is cleared before hits goes
        // away.
        HitProbe::log = nullptr;
        BoardTest::TearDown();
    }
    // Jam as the shipped block data has it: neither blasts nor floor hits break it.
    void LastingJam() {
        // Set before Build, so that the jam laid on the board carries these values. With breakable
        // jam, a passing blast would remove the very pieces the test wants to count.
        data.blockData[EID::JAM].popProperty.Break = false;
        data.blockData[EID::JAM].popProperty.BombPop = false;
    }
    static int JamPieces(const GameTile* cell) {
        int n = 0;
        // The stack can hold empty handles, so each one is tested before its kind is read.
        for (const auto& h : cell->blocks)
            if (h && h->ID() == EID::JAM) ++n;
        return n;
    }
    // An open 9 x 9 board of red blocks.
    void BuildOpen(const std::string& extra = "") {
        // With red as the only colour, each plain cell dumps as 'r', which makes a popped cell
        // ('-') stand out.
        std::string text = "colours: r\n";
        for (int y = 0; y < 9; ++y) text += ". . . . . . . . .\n";
        Build(text + extra);
    }
    static std::string Open() {
        std::string row = "rrrrrrrrr";
        return boardtest::Rows({row, row, row, row, row, row, row, row, row});
    }
    // 'j' where a cell holds jam, '.' elsewhere, for the first row.
    std::string JamRow(int columns) const {
        std::string out;
        for (int x = 0; x < columns; ++x) out += JamPieces(Cell(x, 0)) ? 'j' : '.';
        return out;
    }
    std::vector<std::string> sounds;
    void ListenToSounds() {
        // The view does not own its text, so the name is copied into the list.
        BoardSound::SetPlayer([this](std::string_view clip) { sounds.emplace_back(clip); });
    }
    // Which of a cell's eight lines are shown, as "UP LEFT ..." names in index order.
    static std::string ShownLines(const GameTile* cell) {
        // The order matches the indices of lines: 0 to 3 are top, left, right and bottom, 4 to 7
        // the corners. Tests that use a bare index, such as lines[2] for the right side, rely on
        // it.
        static const char* names[] = {"T", "L", "R", "B", "TL", "TR", "BL", "BR"};
        std::string out;
        for (int i = 0; i < 8; ++i) {
            engine::GameObject* line = cell->lines[static_cast<size_t>(i)].get();
            // A line counts as hidden when it is missing, about to be destroyed or inactive, which
            // covers both the game and the editor.
            if (line && !line->IsPendingDestroy() && line->activeSelf()) out += std::string(out.empty() ? "" : " ") + names[i];
        }
        return out;
    }
};

TEST_F(GameTileTest, EmptyCellPopsButNeitherSwapsNorBlocksRefill) {
    Build(". ._ .");
    GameTile* cell = Cell(1, 0);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->blocks.empty());
    EXPECT_TRUE(cell->IsPopAble());
    // Runs through the direction values 0 to 8, so the refusal does not depend on which one is
    // asked.
    for (int d = 0; d <= 8; ++d) EXPECT_FALSE(cell->IsSwapAble(static_cast<EDirection>(d))) << d;
    EXPECT_TRUE(cell->IsCreateBlock());
    EXPECT_FALSE(cell->IsAntiBomb());
    EXPECT_EQ(cell->NormalBlock(), nullptr);
    EXPECT_EQ(cell->GetTopBlockOrNull(), nullptr);
}

TEST_F(GameTileTest, AddingToAnOccupiedLayerReplacesOnlyInTheStack) {
    Build(".r .g");
    GameTile* a = Cell(0, 0);
    GameBlock* red = a->NormalBlock();
    GameBlock* green = Cell(1, 0)->NormalBlock();
    // Both pieces belong to the same layer, so the green one takes the red one's place and the
    // stack keeps its size of 1.
    a->AddBlock(green);
    ASSERT_EQ(a->blocks.size(), 1u);
    EXPECT_EQ(a->NormalBlock(), green);
    EXPECT_EQ(red->Tile(), a);  // the old piece is not otherwise touched
    // Removal goes by the piece itself and not by its layer; otherwise this call would take out
    // the green block that now fills it.
    a->RemoveBlock(red);        // not in the stack: nothing
    EXPECT_EQ(a->NormalBlock(), green);
}

TEST_F(GameTileTest, SettingKeepsReverseForNoDirectionAndLaddersTurnSideways) {
    Build(".");
    GameTile* cell = Cell(0, 0);
    cell->Setting({0, 0}, ETileKind::NORMAL, EDirection::LEFT);
    EXPECT_EQ(cell->ReverseDirection(), EDirection::RIGHT);
    cell->Setting({0, 0}, ETileKind::NORMAL, EDirection::NONE);
    // NONE has no opposite, so the value from the earlier LEFT setting stays.
    EXPECT_EQ(cell->ReverseDirection(), EDirection::RIGHT);

    cell->Setting({0, 0}, ETileKind::LADDER, EDirection::RIGHT);
    // A sideways ladder is turned by 90 degrees. The two settings after it show that a downward
    // ladder, and a cell that is no ladder any more, go back to 0.
    EXPECT_FLOAT_EQ(cell->gameObject()->localRotationZ(), 90);
    cell->Setting({0, 0}, ETileKind::LADDER, EDirection::DOWN);
    EXPECT_FLOAT_EQ(cell->gameObject()->localRotationZ(), 0);
    cell->Setting({0, 0}, ETileKind::NORMAL, EDirection::LEFT);
    EXPECT_FLOAT_EQ(cell->gameObject()->localRotationZ(), 0);
}

TEST_F(GameTileTest, FirstNeighbourOfADirectionStays) {
    Build(". . .");
    GameTile* a = Cell(0, 0);
    a->ConnectTile(Cell(2, 0), EDirection::RIGHT);
    // Build has already joined (0, 0) to (1, 0). The later attempt to join it to (2, 0) is ignored
    // and does not overwrite the link.
    EXPECT_EQ(a->GetConnectTileOrNull(EDirection::RIGHT), Cell(1, 0));
    EXPECT_EQ(a->GetConnectTileOrNull(EDirection::LEFT), nullptr);
}

TEST_F(GameTileTest, BorderLinesFollowTheEdgeOfThePlayingField) {
    // Row 0: a void cell left of two normal cells; row 1: a ladder under the middle one.
    Build(
        "# . .\n"
        "# L .\n");
    // The void on the left, the board edge above and the ladder below all count as outside. The
    // right neighbour is a normal cell, so R and the right corners are missing.
    EXPECT_EQ(ShownLines(Cell(1, 0)), "T L B TL BL");
    EXPECT_EQ(ShownLines(Cell(2, 0)), "T R TR");
    EXPECT_EQ(ShownLines(Cell(2, 1)), "L R B BL BR");  // beside the ladder and above the void row 2
    EXPECT_EQ(ShownLines(Cell(0, 0)), "");             // void and ladder cells show nothing
    EXPECT_EQ(ShownLines(Cell(1, 1)), "");
    // Outside the editor the hidden lines are gone for good.
    EXPECT_EQ(Cell(2, 0)->lines[1].get(), nullptr);
}

TEST_F(GameTileTest, LinesGoneOutsideTheEditorStayGoneWhenTheLinesAreLaidAgain) {
    Build(". .");
    GameTile* cell = Cell(0, 0);
    ASSERT_EQ(ShownLines(cell), "T L B TL BL");
    // Laying the lines again, in either mode, has to cope with the destroyed ones: the entries for
    // R, TR and BR stay null and the shown set does not change.
    for (bool inEditor : {true, false}) {
        cell->LineSetting(inEditor);
        EXPECT_EQ(ShownLines(cell), "T L B TL BL") << inEditor;
        for (std::size_t hidden : {2u, 5u, 7u}) EXPECT_EQ(cell->lines[hidden].get(), nullptr) << hidden;
    }
    // A shown line sits on its side of the cell.
    EXPECT_FLOAT_EQ(cell->lines[1]->position().x - cell->gameObject()->position().x, -0.4f);
}

TEST_F(GameTileTest, TheEditorKeepsHiddenLines) {
    // The editor has to exist before Build, because that is where hidden lines are either
    // destroyed or just switched off.
    engine::GameObject::Create("Editor")->AddComponent<MapEditor>();
    Build(". .");
    GameTile* cell = Cell(0, 0);
    ASSERT_NE(cell->lines[2].get(), nullptr);  // right side, hidden
    EXPECT_FALSE(cell->lines[2]->activeSelf());
    // Without an argument the mode is taken from the scene, and the lines kept by the editor give
    // the same shown set again.
    cell->LineSetting();
    EXPECT_EQ(ShownLines(cell), "T L B TL BL");
}

TEST_F(GameTileTest, DirectionalSwapTestAsksOnlyForWallsWhenEveryPieceLetsItSwap) {
    Build(".r .g\n.b .y\n@ 1,0 BARRICADE n 1 1\n");  // a wall on the left edge of (1, 0)
    GameTile* cell = Cell(0, 1);
    GameBlock* piece = cell->NormalBlock();
    piece->property.moveProperty.Swap = false;
    // Without a direction the piece's own Swap flag decides. With one, that flag is not asked:
    // AnotherSwap and the walls decide, as the last check of this test shows.
    EXPECT_FALSE(cell->IsSwapAble(EDirection::NONE));
    EXPECT_TRUE(cell->IsSwapAble(EDirection::RIGHT));

    // The wall stands on one edge but stops both cells that share it, while the way down stays
    // open.
    EXPECT_FALSE(Cell(0, 0)->IsSwapAble(EDirection::RIGHT));  // the wall
    EXPECT_FALSE(Cell(1, 0)->IsSwapAble(EDirection::LEFT));
    EXPECT_TRUE(Cell(0, 0)->IsSwapAble(EDirection::DOWN));

    piece->property.moveProperty.AnotherSwap = false;
    EXPECT_FALSE(cell->IsSwapAble(EDirection::RIGHT));
}

TEST_F(GameTileTest, FallingOrMovingPieceKeepsItsCellFromPopping) {
    Build(".r");
    GameTile* cell = Cell(0, 0);
    EXPECT_TRUE(cell->IsPopAble());
    // Each movement flag is tried alone, so one of them is enough to keep the cell from popping.
    cell->NormalBlock()->isDropMoving = true;
    EXPECT_FALSE(cell->IsPopAble());
    cell->NormalBlock()->isDropMoving = false;
    cell->NormalBlock()->isMoving = true;
    EXPECT_FALSE(cell->IsPopAble());
}

TEST_F(GameTileTest, BombingCountNeverGoesBelowZero) {
    Build(".");
    GameTile* cell = Cell(0, 0);
    cell->SetBombing(false);
    // The surplus release is dropped, not stored as -1; otherwise the next blast would bring the
    // count to 0 and the cell would look idle.
    EXPECT_EQ(cell->bomingCount, 0);
    cell->SetBombing(true);
    cell->SetBombing(true);
    cell->SetBombing(false);
    // Two starts and one end leave one blast running, so this is a count and not a switch.
    EXPECT_TRUE(cell->IsBombing());
    EXPECT_EQ(cell->bomingCount, 1);
}

TEST_F(GameTileTest, SwapMarksBothCellsAndStartsTheTurn) {
    Build(".r .g");
    ListenToSounds();
    // The preconditions of a swap: the board accepts input and a move is left. The next test takes
    // such conditions away one at a time.
    blocks->IsSwapAble = true;
    stage->PreMoveCount = 3;
    Cell(0, 0)->Swap(EDirection::RIGHT);
    EXPECT_TRUE(Cell(0, 0)->IsSwap);
    EXPECT_TRUE(Cell(1, 0)->IsSwap);
    EXPECT_TRUE(stage->isTurnDuring);
    EXPECT_EQ(sounds, std::vector<std::string>{"BlockSwap"});
    // One gesture counts as one input, although two cells are marked.
    EXPECT_EQ(blocks->swapInputs, 1);
    board->SwapReset();
    EXPECT_FALSE(Cell(0, 0)->IsSwap);
    EXPECT_FALSE(Cell(1, 0)->IsSwap);
}

TEST_F(GameTileTest, SwapRefusals) {
    // Two sections across; the window shows the left one, so (8,0)->(9,0) leaves it.
    std::string row;
    // Eighteen cells in a row, joined by spaces without a leading one, give two sections of nine.
    for (int x = 0; x < 18; ++x) row += x ? " .r" : ".r";
    struct Case {
        const char* name;
        Vector2Int from;
        EDirection direction;
        int moves;
        bool markSwap;
        bool animOn;
        bool swapDisabled;
        bool cameraGliding = false;
    };
    const Case cases[] = {
        {"outside the window", {8, 0}, EDirection::RIGHT, 5, false, false, false},
        {"toward the board edge", {0, 0}, EDirection::UP, 5, false, false, false},
        {"no move left", {0, 0}, EDirection::RIGHT, 0, false, false, false},
        {"still swapping", {0, 0}, EDirection::RIGHT, 5, true, false, false},
        {"input-locking animation", {0, 0}, EDirection::RIGHT, 5, false, true, false},
        {"swapping disabled", {0, 0}, EDirection::RIGHT, 5, false, false, true},
        // The window is on its way to another section: the cells under the finger are moving.
        {"camera gliding", {0, 0}, EDirection::RIGHT, 5, false, false, false, true},
    };
    Build(row);
    ListenToSounds();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Everything a row may change is set anew, so that a refusal comes from that row's own
        // condition and not from the one before.
        board->SwapReset();
        stage->isTurnDuring = false;
        blocks->IsSwapAble = !c.swapDisabled;
        stage->PreMoveCount = c.moves;
        StageManager::isAnimOn = c.animOn;
        CameraWork::IsMoving = c.cameraGliding;
        GameTile* cell = Cell(c.from.x, c.from.y);
        cell->IsSwap = c.markSwap;
        cell->Swap(c.direction);
        GameTile* other = cell->GetConnectTileOrNull(c.direction);
        // The flag keeps the value the row gave it: true for the cell that is still swapping,
        // false for the others.
        EXPECT_EQ(cell->IsSwap, c.markSwap);
        if (other) {
            EXPECT_FALSE(other->IsSwap);
        }
        EXPECT_FALSE(stage->isTurnDuring);
        // The sound list and the input counter are not cleared between rows, so a swap that slips
        // through would show in the later rows as well.
        EXPECT_TRUE(sounds.empty());
        EXPECT_EQ(blocks->swapInputs, 0);
    }
    StageManager::isAnimOn = false;
    // The last row leaves this static flag set, and a later test would find its swaps refused.
    CameraWork::IsMoving = false;
}


// ---------------------------------------------------------------- damage routing


TEST_F(GameTileTest, SideDamageGoesDownLeftRightUpAndSkipsCellsDamagedThisStep) {
    UseProbes();
    Build("._ ._ ._\n._ .r ._\n._ ._ ._\n@ 1,0 BOX\n@ 0,1 BOX\n@ 2,1 BOX\n@ 1,2 BOX");
    Cell(1, 1)->RegisterSidePop(EColor::RED);
    // The log keeps the order of the calls, so this checks the sequence and not just the set. The
    // direction is seen from the popped cell: (1, 2) lies below (1, 1) and is told DOWN.
    EXPECT_EQ(hits, (std::vector<std::string>{"1,2 side DOWN", "0,1 side LEFT", "2,1 side RIGHT", "1,0 side UP"}));
    hits.clear();
    // The left neighbour is already damaged, so it drops out and the other three keep their order.
    Cell(0, 1)->IsDamagedThisTurn = true;
    Cell(1, 1)->RegisterBombSidePop();
    EXPECT_EQ(hits, (std::vector<std::string>{"1,2 blast side", "2,1 blast side", "1,0 blast side"}));
}

TEST_F(GameTileTest, TheUppermostPieceTakesSideAndBlastDamage) {
    UseProbes();
    Build(".r\n@ 0,0 ICE");
    GameTile* cell = Cell(0, 0);
    GameBlock* normal = cell->NormalBlock();
    // Makes sure that the ice on top is a probe, without which an empty log would prove nothing.
    ASSERT_NE(dynamic_cast<HitProbe*>(cell->GetUppermostBlockOrNull()), nullptr);
    cell->SidePop(EColor::RED, EDirection::LEFT);
    cell->BombPop();
    EXPECT_EQ(hits, (std::vector<std::string>{"0,0 side LEFT", "0,0 blast"}));
    EXPECT_EQ(cell->NormalBlock(), normal);
    // The block below the cover keeps its single hit point through both kinds of damage.
    EXPECT_EQ(normal->HP(), 1);
}

TEST_F(GameTileTest, ASecondHitOnACellInOneStepDoesNothing) {
    Build("._ ._\n@ 0,0 BOX n 3");
    ListenToSounds();
    GameTile* box = Cell(0, 0);
    // IsDoubleRainbow serves as a tracer: a hit that gets through clears it, so a flag still set
    // shows that the second blast was turned away at the start.
    box->IsDoubleRainbow = true;
    box->BombPop();
    EXPECT_EQ(box->NormalBlock()->HP(), 2);
    EXPECT_FALSE(box->IsDoubleRainbow);
    box->IsDoubleRainbow = true;
    box->BombPop();
    EXPECT_EQ(box->NormalBlock()->HP(), 2);
    EXPECT_TRUE(box->IsDoubleRainbow);  // the guard kept the hit out entirely

    // Ending the blast on the board and on the blocks opens a new step, after which the same box
    // can be hit again: 3, 2, 2, 1 over the three blasts.
    board->TileBombEnd();
    blocks->BombEnd();
    box->BombPop();
    EXPECT_EQ(box->NormalBlock()->HP(), 1);

    // An empty cell takes no piece damage, so nothing guards it: every blast plays the sound.
    Cell(1, 0)->BombPop();
    Cell(1, 0)->BombPop();
    EXPECT_EQ(sounds, (std::vector<std::string>{"BlockDestroy", "BlockDestroy"}));
}

TEST_F(GameTileTest, FloorDamageHitsABreakableFloorEvenOnADamagedCell) {
    // The tablet floor is made unbreakable here, while the gold floor keeps its setting; that is
    // the difference between the two cells.
    data.blockData[EID::TABLET_FLOOR].popProperty.Break = false;
    Build(".r .r\n@ 0,0 GOLD n 2\n@ 1,0 TABLET_FLOOR n 2");
    for (int x : {0, 1}) {
        // The mark would stop piece damage, but floor damage goes past it: the gold falls from 2
        // to 1 and the block above it stays at 1.
        Cell(x, 0)->IsDamagedThisTurn = true;
        Cell(x, 0)->RegisterFloorPop();
    }
    EXPECT_EQ(Cell(0, 0)->GetBlockOrNULL(EDepth::FLOOR)->HP(), 1);
    EXPECT_EQ(Cell(1, 0)->GetBlockOrNULL(EDepth::FLOOR)->HP(), 2);
    EXPECT_EQ(Cell(0, 0)->NormalBlock()->HP(), 1);
}

TEST_F(GameTileTest, BombPopAbleAsksTheUppermostPiece) {
    data.blockData[EID::BANDAGE].popProperty.BombPop = false;
    Build(".r ._ .r\n@ 2,0 BANDAGE");
    EXPECT_TRUE(Cell(0, 0)->IsBombPopAble());
    // An empty cell has no uppermost piece to ask, and the answer is then no.
    EXPECT_FALSE(Cell(1, 0)->IsBombPopAble());
    EXPECT_FALSE(Cell(2, 0)->IsBombPopAble());
}

TEST_F(GameTileTest, JamSpreadsOnlyWhereItMay) {
    // From left to right: void, ladder, plain block, block on jam, box, block under ice. Just the
    // plain block's cell can take new jam.
    Build("# L .r .r ._ .r\n@ 3,0 JAM\n@ 4,0 BOX\n@ 5,0 ICE");
    stage->preMissions = {std::make_shared<MissionKind>(EID::JAM, EColor::NONE, 5)};
    ListenToSounds();
    const size_t registered = blocks->blockList.size();
    for (int x = 0; x < 6; ++x) Cell(x, 0)->RegisterJamPop();
    // Cell 3 shows 1 because it had jam from the start, and it gets no second piece. One new piece
    // therefore accounts for the single sound, the mission going from 5 to 4 and the one added
    // entry in the block list.
    const int expected[] = {0, 0, 1, 1, 0, 0};
    for (int x = 0; x < 6; ++x) EXPECT_EQ(JamPieces(Cell(x, 0)), expected[x]) << x;
    EXPECT_EQ(sounds, std::vector<std::string>{"Jam"});
    EXPECT_EQ(stage->preMissions[0]->count, 4);
    EXPECT_EQ(blocks->blockList.size(), registered + 1);
    GameBlock* jam = Cell(2, 0)->GetBlockOrNULL(EDepth::FLOOR);
    ASSERT_NE(jam, nullptr);
    EXPECT_EQ(jam->ID(), EID::JAM);
    EXPECT_EQ(jam->Color(), EColor::NONE);
    EXPECT_EQ(jam->Tile(), Cell(2, 0));
    EXPECT_EQ(Cell(2, 0)->NormalBlock()->ID(), EID::NORMAL);  // the block stays above it
}

TEST_F(GameTileTest, FreeJamIsJamWithoutAHater) {
    Build(".r .r .r .r\n@ 0,0 JAM\n@ 1,0 JAM\n@ 1,0 ICE\n@ 2,0 ICE");
    struct Case {
        int x;
        bool freeJam;
        bool hater;
    };
    // Cell 1 has jam under ice and is not free; cell 2 shows that a hater counts as one without
    // jam; cell 3 has neither.
    for (const Case& c : {Case{0, true, false}, Case{1, false, true}, Case{2, false, true}, Case{3, false, false}}) {
        EXPECT_EQ(Cell(c.x, 0)->IsFreeJam(), c.freeJam) << c.x;
        EXPECT_EQ(Cell(c.x, 0)->IsJamHateBlock(), c.hater) << c.x;
    }
}


// ---------------------------------------------------------------- blasts

TEST_F(GameTileTest, BlastTableOnAnOpenBoard) {
    using R = std::initializer_list<std::string_view>;
    // The expected picture is the board after the last wave. The centre stays 'r' in all rows,
    // because the blast does not hit the block it starts from.
    struct Case {
        const char* name;
        EID id;            // a single special, or NONE for a combination
        ECombine combine;
        size_t waves;
        R after;
    };
    const Case cases[] = {
        {"rhombus", EID::RHOMBUS, ECombine::NONE, 5,
         {"rrrrrrrrr", "rrrr-rrrr", "rrr---rrr", "rr-----rr", "r---r---r", "rr-----rr", "rrr---rrr", "rrrr-rrrr",
          "rrrrrrrrr"}},
        {"horizontal", EID::HORIZONTAL, ECombine::NONE, 5,
         {"rrrrrrrrr", "rrrrrrrrr", "rrrrrrrrr", "rrrrrrrrr", "----r----", "rrrrrrrrr", "rrrrrrrrr", "rrrrrrrrr",
          "rrrrrrrrr"}},
        {"vertical", EID::VERTICAL, ECombine::NONE, 5,
         {"rrrr-rrrr", "rrrr-rrrr", "rrrr-rrrr", "rrrr-rrrr", "rrrrrrrrr", "rrrr-rrrr", "rrrr-rrrr", "rrrr-rrrr",
          "rrrr-rrrr"}},
        {"x", EID::X, ECombine::NONE, 5,
         {"-rrrrrrr-", "r-rrrrr-r", "rr-rrr-rr", "rrr-r-rrr", "rrrrrrrrr", "rrr-r-rrr", "rr-rrr-rr", "r-rrrrr-r",
          "-rrrrrrr-"}},
        {"fizz", EID::FIZZ, ECombine::NONE, 3,
         {"rrrrrrrrr", "rrrrrrrrr", "rrrrrrrrr", "rrr---rrr", "rrr-r-rrr", "rrr---rrr", "rrrrrrrrr", "rrrrrrrrr",
          "rrrrrrrrr"}},
        {"cross", EID::NONE, ECombine::CROSS, 5,
         {"rrrr-rrrr", "rrrr-rrrr", "rrrr-rrrr", "rrrr-rrrr", "----r----", "rrrr-rrrr", "rrrr-rrrr", "rrrr-rrrr",
          "rrrr-rrrr"}},
        {"asterisk", EID::NONE, ECombine::ASTERISK, 5,
         {"-rrr-rrr-", "r-rr-rr-r", "rr-r-r-rr", "rrr---rrr", "----r----", "rrr---rrr", "rr-r-r-rr", "r-rr-rr-r",
          "-rrr-rrr-"}},
        // The knight's-move cells are reached by the short rays' waves, never by a path.
        {"x with x", EID::NONE, ECombine::X_X, 5,
         {"-rrr-rrr-", "r-rr-rr-r", "rr-r-r-rr", "rrr---rrr", "----r----", "rrr---rrr", "rr-r-r-rr", "r-rr-rr-r",
          "-rrr-rrr-"}},
        {"big cross", EID::NONE, ECombine::BIG_CROSS, 5,
         {"rrr---rrr", "rrr---rrr", "rrr---rrr", "---------", "----r----", "---------", "rrr---rrr", "rrr---rrr",
          "rrr---rrr"}},
        {"big x", EID::NONE, ECombine::BIG_X, 5,
         {"--rrrrr--", "---rrr---", "r---r---r", "rr-----rr", "rrr-r-rrr", "rr-----rr", "r---r---r", "---rrr---",
          "--rrrrr--"}},
        {"big rhombus", EID::NONE, ECombine::BIG_RHOMBUS, 5,
         {"rrrr-rrrr", "rrr---rrr", "rr-----rr", "r-------r", "----r----", "r-------r", "rr-----rr", "rrr---rrr",
          "rrrr-rrrr"}},
        {"great bomb", EID::NONE, ECombine::ACTIVE_GREATBOMB, 5,
         {"rrrr-rrrr", "rrr---rrr", "rr-----rr", "r-------r", "----r----", "r-------r", "rr-----rr", "rrr---rrr",
          "rrrr-rrrr"}},
        // The flood claims the window ring by ring and ends with an empty wave.
        {"double colour bomb", EID::NONE, ECombine::RAINBOW_RAINBOW, 5,
         {"---------", "---------", "---------", "---------", "----r----", "---------", "---------", "---------",
          "---------"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        blocks->Clear();
        board->Clear();
        // A frame passes between clearing and rebuilding, so that objects waiting to be destroyed
        // are gone before the next board is laid.
        rt().Step();
        BuildOpen();
        GameTile* centre = Cell(4, 4);
        if (c.id != EID::NONE) centre->RegisterBombPop(c.id, EColor::RED);
        else centre->RegisterCombinePop(c.combine, EColor::RED);
        EXPECT_TRUE(board->IsBombing());
        // Counted before the board settles, since the list is empty once the blast has run.
        EXPECT_EQ(centre->bombPopList.size(), c.waves);
        // Every ray is listed for jam and for shields alike, and walks the same cells in both.
        ASSERT_EQ(centre->shieldTileLists.size(), centre->rocketJamTiles.size());
        for (std::size_t i = 0; i < centre->shieldTileLists.size(); ++i) {
            const auto& shield = centre->shieldTileLists[i].first;
            const auto& jam = centre->rocketJamTiles[i].first;
            ASSERT_EQ(shield.size(), jam.size()) << i;
            // Compares the cell pointers step by step, so the two lists must name the same cells
            // in the same order and not merely be of equal length.
            for (std::size_t k = 0; k < shield.size(); ++k) EXPECT_EQ(shield[k].get(), jam[k].get()) << i << " " << k;
        }
        ASSERT_TRUE(RunUntilSettled());
        EXPECT_EQ(Dump(), boardtest::Rows(c.after));
        // The finished blast leaves nothing behind in its lists, which lets the cell start another
        // one.
        EXPECT_TRUE(centre->bombPopList.empty());
        EXPECT_TRUE(centre->jamTiles.empty());
        EXPECT_TRUE(centre->shieldTileLists.empty());
    }
}

TEST_F(GameTileTest, WavesRunOneIntervalApart) {
    BuildOpen();
    const double start = engine::Time::time();
    Cell(4, 4)->RegisterBombPop(EID::RHOMBUS, EColor::RED);
    ASSERT_TRUE(RunUntilSettled());
    const double took = engine::Time::time() - start;
    EXPECT_GE(took, 5 * GameTile::kWaveInterval);
    // Five waves at one interval each set the lower limit. The upper one allows seven frames of
    // 1/64 s, about 0.11 s, for starting, frame rounding and settling.
    EXPECT_LT(took, 5 * GameTile::kWaveInterval + 7.0 / 64);
}

TEST_F(GameTileTest, RaysThatWouldStartOffTheBoardAreLeftOut) {
    BuildOpen();
    EXPECT_EQ(Cell(4, 4)->RaysOf(EID::RHOMBUS).size(), 16u);
    // In the corner 4 of the 16 rays would begin outside the board. They are left out entirely and
    // not kept as empty rays.
    EXPECT_EQ(Cell(0, 0)->RaysOf(EID::RHOMBUS).size(), 12u);  // no left and no upper neighbour
    EXPECT_EQ(Cell(4, 4)->RaysOf(ECombine::X_X).size(), 16u);
    EXPECT_EQ(Cell(1, 1)->RaysOf(ECombine::X_X).size(), 12u);  // two steps up and left are missing
    // Kinds without a blast shape give an empty list.
    EXPECT_TRUE(Cell(4, 4)->RaysOf(EID::NORMAL).empty());
    EXPECT_TRUE(Cell(4, 4)->RaysOf(ECombine::RAINBOW_NORMAL).empty());
}

TEST_F(GameTileTest, ABlastAtTheWindowEdgeStopsThere) {
    // Two sections across; the window is the left one.
    std::string row;
    for (int x = 0; x < 18; ++x) row += x ? " .r" : ".r";
    Build(row);
    Cell(7, 0)->RegisterBombPop(EID::HORIZONTAL, EColor::RED);
    ASSERT_TRUE(RunUntilSettled());
    // From cell 7 the left ray clears 0 to 6 and the right ray clears 8. Cell 9 belongs to the
    // next section and stays, although it is joined to cell 8.
    EXPECT_EQ(Dump(18, 1), boardtest::Rows({"-------r-rrrrrrrrr"}));
}

TEST_F(GameTileTest, AnAntiBombPieceStopsItsRayButTheWavesRunOn) {
    BlockPopProperty metal{};
    // All three flags are needed: the box can be hit, loses hit points, and stops the ray that
    // reaches it.
    metal.BombPop = metal.Break = metal.AntiBomb = true;
    data.blockData[EID::METAL_BOX].depth = EDepth::NORMAL;
    data.blockData[EID::METAL_BOX].popProperty = metal;
    Build(".r .r .r .r .r .r ._ .r .r\n@ 6,0 METAL_BOX n 2");
    GameTile* centre = Cell(4, 0);
    centre->RegisterBombPop(EID::HORIZONTAL, EColor::RED);
    EXPECT_EQ(centre->bombPopList.size(), 5u);
    ASSERT_TRUE(RunUntilSettled());
    // The right ray clears cell 5, takes the box from 2 to 1 and ends, so 7 and 8 stay. The left
    // ray is not affected, and the number of waves is still 5.
    EXPECT_EQ(Dump(9, 1), boardtest::Rows({"----r-*rr"}));
    EXPECT_EQ(Cell(6, 0)->NormalBlock()->HP(), 1);
}

TEST_F(GameTileTest, JamTravelsAlongTheRays) {
    // Fired on jam: the left ray loses its jam at the ice, takes it up again on the jam
    // beyond; the right ray loses it at the box for good.
    LastingJam();
    Build(".r .r .r .r .r .r ._ .r .r\n@ 1,0 JAM\n@ 2,0 ICE\n@ 4,0 JAM\n@ 6,0 BOX n 3");
    Cell(4, 0)->RegisterBombPop(EID::HORIZONTAL, EColor::RED);
    ASSERT_TRUE(RunUntilSettled());
    // To the left jam reaches 3, misses the iced cell 2, and starts again from the jam on 1 to
    // reach 0. To the right it reaches 5, and nothing beyond the box brings it back.
    EXPECT_EQ(JamRow(9), "jj.jjj...");
}

TEST_F(GameTileTest, TheGreatBombHitsEachCellSevenTimes) {
    UseProbes();
    BuildOpen("@ 4,0 BOX\n@ 0,4 BOX\n@ 0,0 BOX\n");
    const auto probe = [&](int x, int y) { return dynamic_cast<HitProbe*>(Cell(x, y)->NormalBlock()); };
    Cell(4, 4)->RegisterCombinePop(ECombine::ACTIVE_GREATBOMB, EColor::RED);
    ASSERT_TRUE(RunUntilSettled());
    // (4, 0) and (0, 4) are tips of the diamond, four steps from the centre. (0, 0) is eight steps
    // away and outside it, so it is not hit at all.
    EXPECT_EQ(probe(4, 0)->bombHits, 7);
    EXPECT_EQ(probe(0, 4)->bombHits, 7);
    EXPECT_EQ(probe(0, 0)->bombHits, 0);

    // The probes marked their cells as damaged, so the step is ended before the second blast;
    // otherwise its hits would be turned away.
    board->TileBombEnd();
    for (auto [x, y] : {std::pair{4, 0}, std::pair{0, 4}}) probe(x, y)->bombHits = 0;
    Cell(4, 4)->RegisterCombinePop(ECombine::BIG_RHOMBUS, EColor::RED);
    ASSERT_TRUE(RunUntilSettled());
    // The big rhombus covers the same cells as the great bomb but strikes each tip once, so the
    // board pictures alone could not tell the two apart.
    EXPECT_EQ(probe(4, 0)->bombHits, 1);
    EXPECT_EQ(probe(0, 4)->bombHits, 1);
}

TEST_F(GameTileTest, ACellRunsOneBlastAtATime) {
    BuildOpen();
    GameTile* centre = Cell(4, 4);
    centre->RegisterBombPop(EID::HORIZONTAL, EColor::RED);
    // The horizontal blast is registered but has not run, so its waves are still listed. The later
    // requests must neither add waves nor raise the blast count.
    const size_t waves = centre->bombPopList.size();
    centre->RegisterBombPop(EID::VERTICAL, EColor::RED);
    centre->RegisterBombPop(EID::FISH, EColor::RED);
    centre->RegisterCombinePop(ECombine::CROSS, EColor::RED);
    EXPECT_EQ(centre->bombPopList.size(), waves);
    EXPECT_EQ(centre->bomingCount, 1);
    // Even the fish, which needs no blast of its own, is refused while the cell is busy.
    EXPECT_EQ(AnimationManager::AutoTargetBombCount, 0);
    // The lightning and fish combinations do not need the cell's blast.
    centre->RegisterCombinePop(ECombine::RAINBOW_NORMAL, EColor::RED);
    EXPECT_EQ(blocks->rainbowRuns, 1);
    ASSERT_TRUE(RunUntilSettled());
    const std::string row = "rrrrrrrrr";
    // Just the row is gone. A vertical or cross blast that had been queued would have cleared
    // column 4 too.
    EXPECT_EQ(Dump(), boardtest::Rows({row, row, row, row, "----r----", row, row, row, row}));
}

TEST_F(GameTileTest, CombinationsOutsideTheTableDoNothing) {
    BuildOpen();
    ListenToSounds();
    GameTile* centre = Cell(4, 4);
    // Values below, at and beyond the ends of the table, cast without a check, have to pass
    // without effect and must not be used to look anything up.
    for (int value : {-5, 0, 20, 21, 99}) {
        centre->RegisterCombinePop(static_cast<ECombine>(value), EColor::RED);
        EXPECT_FALSE(board->IsBombing()) << value;
    }
    EXPECT_EQ(AnimationManager::AnimCount, 0);
    EXPECT_EQ(AnimationManager::AutoTargetBombCount, 0);
    EXPECT_EQ(blocks->rainbowRuns, 0);
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(Dump(), Open());
}

TEST_F(GameTileTest, FishCombinationsLaunchFishFromTheCell) {
    BuildOpen();
    Cell(4, 4)->RegisterCombinePop(ECombine::FISH_FISH, EColor::RED);
    // The counter is a running total of fish under way: two fish combined launch 3, fish with X
    // adds 1, and a single fish bomb adds 1 more, which makes 5.
    EXPECT_EQ(AnimationManager::AutoTargetBombCount, 3);
    Cell(0, 0)->RegisterCombinePop(ECombine::FISH_X, EColor::RED);
    EXPECT_EQ(AnimationManager::AutoTargetBombCount, 4);
    Cell(8, 8)->RegisterBombPop(EID::FISH, EColor::RED);
    EXPECT_EQ(AnimationManager::AutoTargetBombCount, 5);
    EXPECT_FALSE(board->IsBombing());  // no cell blasts for a fish
    ASSERT_TRUE(RunUntilSettled());
    // Once the board is at rest every launched fish has been counted down again; a total above 0
    // would mean one is still held to be flying.
    EXPECT_EQ(AnimationManager::AutoTargetBombCount, 0);
}

TEST_F(GameTileTest, ColourBombCombinationsNeedABlockOnTheCell) {
    Build("._ .r");
    // The first cell is empty, so the request is dropped. The same request on the cell with a
    // block starts exactly one run.
    Cell(0, 0)->RegisterCombinePop(ECombine::RAINBOW_FISH, EColor::RED);
    EXPECT_EQ(blocks->rainbowRuns, 0);
    Cell(1, 0)->RegisterCombinePop(ECombine::RAINBOW_FISH, EColor::RED);
    EXPECT_EQ(blocks->rainbowRuns, 1);
}

TEST_F(GameTileTest, TheDoubleColourBombFloodsJamWhenTheCombinationCarriesIt) {
    LastingJam();
    BuildOpen("@ 2,4 ICE\n");
    // Has to be set before the combination is registered, as it tells the blast to bring jam
    // although none lies on the centre.
    blocks->hasJamInCombine = true;
    Cell(4, 4)->RegisterCombinePop(ECombine::RAINBOW_RAINBOW, EColor::RED);
    ASSERT_TRUE(RunUntilSettled());
    int jam = 0;
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) jam += JamPieces(Cell(x, y));
    // The window has 81 cells; taking away the iced one and the centre leaves 79.
    EXPECT_EQ(jam, 79);  // every claimed cell but the one under the ice
    EXPECT_EQ(JamPieces(Cell(2, 4)), 0);
    EXPECT_EQ(JamPieces(Cell(4, 4)), 0);
    EXPECT_TRUE(Cell(4, 4)->IsDoubleRainbow);  // the centre is never hit, so it stays claimed
}

TEST_F(GameTileTest, ABlastPlaysTheSoftImpactWhileTheStageIsNotCleared) {
    BuildOpen();
    // Each blast uses a row of its own, so the cells it crosses still hold their blocks.
    Cell(0, 0)->RegisterBombPop(EID::HORIZONTAL, EColor::RED);
    ASSERT_TRUE(RunUntilSettled());
    EXPECT_EQ(engine::Haptics::SoftImpactsPlayed(), 0);  // no popup manager in the scene

    auto* popups = engine::GameObject::Create("PopupManager")->AddComponent<PopupManager>();
    Cell(0, 1)->RegisterBombPop(EID::HORIZONTAL, EColor::RED);
    ASSERT_TRUE(RunUntilSettled());
    EXPECT_EQ(engine::Haptics::SoftImpactsPlayed(), 1);
    popups->IsStageClear = true;
    Cell(0, 2)->RegisterBombPop(EID::HORIZONTAL, EColor::RED);
    ASSERT_TRUE(RunUntilSettled());
    // The total counts from the start of the test, so 0, 1 and 1 mean that the middle blast alone
    // gave an impact.
    EXPECT_EQ(engine::Haptics::SoftImpactsPlayed(), 1);
}

TEST_F(GameTileTest, TheCentreOnlyLosesItsFloor) {
    BuildOpen("@ 4,4 GOLD n 2\n");
    Cell(4, 4)->RegisterBombPop(EID::X, EColor::RED);
    ASSERT_TRUE(RunUntilSettled());
    // The gold under the centre goes from 2 to 1 while the block on it keeps its hit point, so the
    // floor is damaged separately from the pieces.
    EXPECT_EQ(Cell(4, 4)->GetBlockOrNULL(EDepth::FLOOR)->HP(), 1);
    EXPECT_EQ(Cell(4, 4)->NormalBlock()->HP(), 1);
}

}  // namespace

namespace {

// ---------------------------------------------------------------- falling

TEST_F(GameTileTest, WhichCellsTakeAFallingBlock) {
    Build("colours: r\n._ # S_ L .r .r ._ .r .r\n@ 6,0 JAM\n@ 7,0 JAM\n@ 8,0 ICE\n");
    // IsDropped marks these blocks as about to leave. Cell 4 is left unmarked for contrast, and
    // cell 8 shows that a leaving block does not help under a cover that keeps blocks out.
    for (int x : {5, 7, 8}) Cell(x, 0)->NormalBlock()->IsDropped = true;
    const struct {
        int x;
        bool takes;
        const char* why;
    } cases[] = {
        {0, true, "empty"},
        {1, false, "void"},
        {2, false, "START never takes one"},
        {3, false, "a ladder is passed, never rested on"},
        {4, false, "its block stays"},
        {5, true, "its block is about to leave"},
        {6, true, "a floor piece that lets blocks through"},
        {7, true, "floor piece and a leaving block"},
        {8, false, "a cover that keeps blocks out"},
    };
    for (const auto& c : cases) EXPECT_EQ(Cell(c.x, 0)->IsDroppedAble(), c.takes) << c.why;
}

TEST_F(GameTileTest, WhichCellsHandTheirBlockOn) {
    // The rows are arranged so that neighbouring columns differ in one thing. In column 4 the cell
    // right below the tunnel entrance is empty but the exit is full; in column 5 it is the other
    // way round, so the answer shows which cell was asked.
    Build(
        "colours: r\n"
        ". . . . . . . . .\n"
        "._ ._ L . ._ . ._ ._ L>\n"
        ". . ._ . . ._ . .\n"
        "@ 1,1 BARRICADE n 1 0\n"      // top edge of (1, 1)
        "@ 4,0 TUNNEL_ENTRANCE n 1 402\n"
        "@ 4,2 TUNNEL_EXIT n 1 400\n"
        "@ 5,0 TUNNEL_ENTRANCE n 1 502\n"
        "@ 5,2 TUNNEL_EXIT n 1 500\n"
        "@ 6,0 BOX\n"
        "@ 7,0 ICE\n");
    // Cell (1, 0) appears twice with different answers: asked for DOWN, the wall counts; asked for
    // NONE, just the question whether the block itself may fall is answered.
    const struct {
        int x, y;
        EDirection direction;
        bool handsOn;
        const char* why;
    } cases[] = {
        {0, 0, EDirection::DOWN, true, "empty cell below"},
        {0, 0, EDirection::NONE, true, "no target asked"},
        {0, 0, EDirection::UP, false, "no cell that way"},
        {0, 0, EDirection::RIGHT, false, "the neighbour keeps its block"},
        {1, 0, EDirection::DOWN, false, "wall below"},
        {1, 0, EDirection::NONE, true, "walls only count with a direction"},
        {2, 0, EDirection::DOWN, true, "through the ladder into the empty cell"},
        {8, 0, EDirection::DOWN, false, "the ladder leads off the board"},
        {4, 0, EDirection::DOWN, false, "a tunnel entrance asks only its exit, which is full"},
        {5, 0, EDirection::UP, true, "the exit is empty, whatever the direction"},
        {6, 0, EDirection::DOWN, false, "a fixed obstacle"},
        {7, 0, EDirection::DOWN, false, "a cover without AnotherDrop"},
        {0, 1, EDirection::DOWN, false, "no block"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Cell(c.x, c.y)->IsDropAble(c.direction), c.handsOn) << "(" << c.x << ", " << c.y << ") " << c.why;

    GameBlock* piece = Cell(0, 0)->NormalBlock();
    // The same cell handed its block on in the table above. With Drop off it refuses even when no
    // target is asked, so the piece's own flag comes before any question about direction.
    piece->property.moveProperty.Drop = false;
    EXPECT_FALSE(Cell(0, 0)->IsDropAble(EDirection::NONE));
}

TEST_F(GameTileTest, LadderRunsThatGoRoundEndTheirWalk) {
    Build("colours: r\nL> L<\n");
    // The two ladders point at each other, so a walk that merely followed them would not end. It
    // gives null, as it does when there is no cell to rest on.
    EXPECT_EQ(GameTile::PassLadders(Cell(0, 0)), nullptr);
    int passed = -1;
    EXPECT_EQ(GameTile::PassLadders(nullptr, &passed), nullptr);
    // The count starts at -1 to show that it is written even for a null start, where no ladder is
    // passed.
    EXPECT_EQ(passed, 0);
}

}  // namespace
