#include "_GamePlay/GameTile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "_GamePlay/BoardSound.h"
#include "_GamePlay/_GameBlock/GameBlock.h"
#include "_GamePlay/_MapEditor/MapEditor.h"
#include "engine/GameObject.h"
#include "game/_GamePlay/BoardFixture.h"

using namespace game;
using boardtest::BoardTest;

namespace {

class GameTileTest : public BoardTest {
protected:
    std::vector<std::string> sounds;
    void ListenToSounds() {
        BoardSound::SetPlayer([this](std::string_view clip) { sounds.emplace_back(clip); });
    }
    // Which of a cell's eight lines are shown, as "UP LEFT ..." names in index order.
    static std::string ShownLines(const GameTile* cell) {
        static const char* names[] = {"T", "L", "R", "B", "TL", "TR", "BL", "BR"};
        std::string out;
        for (int i = 0; i < 8; ++i) {
            engine::GameObject* line = cell->lines[static_cast<size_t>(i)].get();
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
    a->AddBlock(green);
    ASSERT_EQ(a->blocks.size(), 1u);
    EXPECT_EQ(a->NormalBlock(), green);
    EXPECT_EQ(red->Tile(), a);  // the old piece is not otherwise touched
    a->RemoveBlock(red);        // not in the stack: nothing
    EXPECT_EQ(a->NormalBlock(), green);
}

TEST_F(GameTileTest, SettingKeepsReverseForNoDirectionAndLaddersTurnSideways) {
    Build(".");
    GameTile* cell = Cell(0, 0);
    cell->Setting({0, 0}, ETileKind::NORMAL, EDirection::LEFT);
    EXPECT_EQ(cell->ReverseDirection(), EDirection::RIGHT);
    cell->Setting({0, 0}, ETileKind::NORMAL, EDirection::NONE);
    EXPECT_EQ(cell->ReverseDirection(), EDirection::RIGHT);

    cell->Setting({0, 0}, ETileKind::LADDER, EDirection::RIGHT);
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
    EXPECT_EQ(a->GetConnectTileOrNull(EDirection::RIGHT), Cell(1, 0));
    EXPECT_EQ(a->GetConnectTileOrNull(EDirection::LEFT), nullptr);
}

TEST_F(GameTileTest, BorderLinesFollowTheEdgeOfThePlayingField) {
    // Row 0: a void cell left of two normal cells; row 1: a ladder under the middle one.
    Build(
        "# . .\n"
        "# L .\n");
    EXPECT_EQ(ShownLines(Cell(1, 0)), "T L B TL BL");
    EXPECT_EQ(ShownLines(Cell(2, 0)), "T R TR");
    EXPECT_EQ(ShownLines(Cell(2, 1)), "L R B BL BR");  // beside the ladder and above the void row 2
    EXPECT_EQ(ShownLines(Cell(0, 0)), "");             // void and ladder cells show nothing
    EXPECT_EQ(ShownLines(Cell(1, 1)), "");
    // Outside the editor the hidden lines are gone for good.
    EXPECT_EQ(Cell(2, 0)->lines[1].get(), nullptr);
}

TEST_F(GameTileTest, TheEditorKeepsHiddenLines) {
    engine::GameObject::Create("Editor")->AddComponent<MapEditor>();
    Build(". .");
    GameTile* cell = Cell(0, 0);
    ASSERT_NE(cell->lines[2].get(), nullptr);  // right side, hidden
    EXPECT_FALSE(cell->lines[2]->activeSelf());
    cell->LineSetting();
    EXPECT_EQ(ShownLines(cell), "T L B TL BL");
}

TEST_F(GameTileTest, DirectionalSwapTestAsksOnlyForWallsWhenEveryPieceLetsItSwap) {
    Build(".r .g\n.b .y\n@ 1,0 BARRICADE n 1 1\n");  // a wall on the left edge of (1, 0)
    GameTile* cell = Cell(0, 1);
    GameBlock* piece = cell->NormalBlock();
    piece->property.moveProperty.Swap = false;
    EXPECT_FALSE(cell->IsSwapAble(EDirection::NONE));
    EXPECT_TRUE(cell->IsSwapAble(EDirection::RIGHT));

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
    EXPECT_EQ(cell->bomingCount, 0);
    cell->SetBombing(true);
    cell->SetBombing(true);
    cell->SetBombing(false);
    EXPECT_TRUE(cell->IsBombing());
    EXPECT_EQ(cell->bomingCount, 1);
}

TEST_F(GameTileTest, SwapMarksBothCellsAndStartsTheTurn) {
    Build(".r .g");
    ListenToSounds();
    blocks->IsSwapAble = true;
    stage->PreMoveCount = 3;
    Cell(0, 0)->Swap(EDirection::RIGHT);
    EXPECT_TRUE(Cell(0, 0)->IsSwap);
    EXPECT_TRUE(Cell(1, 0)->IsSwap);
    EXPECT_TRUE(stage->isTurnDuring);
    EXPECT_EQ(sounds, std::vector<std::string>{"BlockSwap"});
    EXPECT_EQ(blocks->swapInputs, 1);
    board->SwapReset();
    EXPECT_FALSE(Cell(0, 0)->IsSwap);
    EXPECT_FALSE(Cell(1, 0)->IsSwap);
}

TEST_F(GameTileTest, SwapRefusals) {
    // Two sections across; the window shows the left one, so (8,0)->(9,0) leaves it.
    std::string row;
    for (int x = 0; x < 18; ++x) row += x ? " .r" : ".r";
    struct Case {
        const char* name;
        Vector2Int from;
        EDirection direction;
        int moves;
        bool markSwap;
        bool animOn;
        bool swapDisabled;
    };
    const Case cases[] = {
        {"outside the window", {8, 0}, EDirection::RIGHT, 5, false, false, false},
        {"toward the board edge", {0, 0}, EDirection::UP, 5, false, false, false},
        {"no move left", {0, 0}, EDirection::RIGHT, 0, false, false, false},
        {"still swapping", {0, 0}, EDirection::RIGHT, 5, true, false, false},
        {"input-locking animation", {0, 0}, EDirection::RIGHT, 5, false, true, false},
        {"swapping disabled", {0, 0}, EDirection::RIGHT, 5, false, false, true},
    };
    Build(row);
    ListenToSounds();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        board->SwapReset();
        stage->isTurnDuring = false;
        blocks->IsSwapAble = !c.swapDisabled;
        stage->PreMoveCount = c.moves;
        StageManager::isAnimOn = c.animOn;
        GameTile* cell = Cell(c.from.x, c.from.y);
        cell->IsSwap = c.markSwap;
        cell->Swap(c.direction);
        GameTile* other = cell->GetConnectTileOrNull(c.direction);
        EXPECT_EQ(cell->IsSwap, c.markSwap);
        if (other) {
            EXPECT_FALSE(other->IsSwap);
        }
        EXPECT_FALSE(stage->isTurnDuring);
        EXPECT_TRUE(sounds.empty());
        EXPECT_EQ(blocks->swapInputs, 0);
    }
    StageManager::isAnimOn = false;
}

}  // namespace

namespace {

// ---------------------------------------------------------------- falling

TEST_F(GameTileTest, WhichCellsTakeAFallingBlock) {
    Build("colours: r\n._ # S_ L .r .r ._ .r .r\n@ 6,0 JAM\n@ 7,0 JAM\n@ 8,0 ICE\n");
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
    piece->property.moveProperty.Drop = false;
    EXPECT_FALSE(Cell(0, 0)->IsDropAble(EDirection::NONE));
}

TEST_F(GameTileTest, LadderRunsThatGoRoundEndTheirWalk) {
    Build("colours: r\nL> L<\n");
    EXPECT_EQ(GameTile::PassLadders(Cell(0, 0)), nullptr);
    int passed = -1;
    EXPECT_EQ(GameTile::PassLadders(nullptr, &passed), nullptr);
    EXPECT_EQ(passed, 0);
}

}  // namespace
