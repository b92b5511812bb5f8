#include "_GamePlay/MarkedCells.h"

#include <gtest/gtest.h>

#include <functional>

#include "_GamePlay/GameTile.h"
#include "engine/GameObject.h"
#include "game/_GamePlay/BoardFixture.h"

using namespace game;

namespace {

class MarkedCellsTest : public boardtest::BoardTest {};

// The end of a step clears the marks of the board's cells from the list of marked ones: every
// way a mark comes up must leave its cell listed, and only the board's own cells are cleared.
TEST_F(MarkedCellsTest, TheEndOfAStepClearsTheMarksOfExactlyTheBoardsCells) {
    const struct {
        const char* name;
        std::function<void(GameTile*)> raise;
    } cases[] = {
        {"raised once", [](GameTile* c) { c->IsDamagedThisTurn = true; }},
        {"raised twice", [](GameTile* c) { c->IsDamagedThisTurn = c->IsDamagedThisTurn = true; }},
        {"lowered by hand and raised again",
         [](GameTile* c) {
             c->IsBombActive = true;
             c->IsBombActive = false;
             c->IsDamagedThisTurn = true;
         }},
        {"lowered by a set-up and raised again",
         [](GameTile* c) {
             c->IsDamagedThisTurn = true;
             c->Setting(c->Matrix(), c->TileKind(), c->DropDirection());
             c->IsBombActive = true;
         }},
    };
    Build(". . .");
    GameTile* loose = engine::GameObject::Create("Loose")->AddComponent<GameTile>();
    for (int round = 0; round < 2; ++round) {  // the second round finds the cells unlisted again
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            c.raise(Cell(1, 0));
            loose->IsDamagedThisTurn = true;
            board->EndBombStep();
            EXPECT_FALSE(Cell(1, 0)->IsDamagedThisTurn || Cell(1, 0)->IsBombActive);
            EXPECT_TRUE(loose->IsDamagedThisTurn) << "not a cell of the board";
        }
    }
}

// The two sweeps one after the other: the cell keeps its place in the list while one of its
// marks is still up, and a destroyed cell is passed over.
TEST_F(MarkedCellsTest, ACellStaysListedWhileAMarkIsUpAndGoesWhenDestroyed) {
    Build(". .");
    GameTile* cell = Cell(0, 0);
    cell->IsDamagedThisTurn = cell->IsBombActive = true;
    board->TileBombEnd();
    EXPECT_FALSE(cell->IsDamagedThisTurn);
    EXPECT_TRUE(cell->IsBombActive);
    board->ClearBombCondition();
    EXPECT_FALSE(cell->IsBombActive);

    GameTile* gone = Cell(1, 0);
    gone->IsDamagedThisTurn = true;
    cell->IsDamagedThisTurn = true;
    engine::GameObject::Destroy(gone->gameObject());
    rt().Step();  // destroys take effect at the end of the frame
    board->EndBombStep();
    EXPECT_FALSE(cell->IsDamagedThisTurn);
    board->EndBombStep();
    EXPECT_EQ(MarkedCells::Size(), 0u);
}

}  // namespace
