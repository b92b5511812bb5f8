/*
 * Checks how new pieces enter through the START cells and how relics leave at their targets. Each
 * test builds a small board from text and sets the missions and, where needed, the tables of the
 * special cells. It then calls the board's refill or relic methods directly and reads the cells,
 * with no falling in between. A START cell takes a piece only while it is empty and open, so tests
 * that refill repeatedly empty these cells between calls. The relic cool times, the moves since
 * the last third relic and the mission counts carry over from call to call.
 */
#include "_GamePlay/_Manager/BoardFalling.h"

#include <gtest/gtest.h>

#include "game/_GamePlay/_Manager/TileManagerFixture.h"

using namespace game;
using tilemanagertest::BigProbe;
using tilemanagertest::TileManagerTest;

namespace {

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class BoardFallingRefillTest : public TileManagerTest {};

// ---------------------------------------------------------------- refill and relics


TEST_F(BoardFallingRefillTest, OneNewFallingBlockOnEachStartCellThatCanTakeOne) {
    Build("colours: r\nS_ Sy S_ S_\n._ ._ ._ ._\n@ 3,0 ICE\n");
    const std::size_t before = blocks->blockList.size();
    ASSERT_TRUE(board->IsAbleToCreateBlock());
    board->CreateBlock();
    EXPECT_EQ(Dump(4, 1), "Sr Sy Sr S-\n");  // the ICE keeps the last one shut
    // Of the four START cells the second already holds a yellow piece and the fourth is under ice,
    // so only two pieces are made.
    EXPECT_EQ(blocks->blockList.size(), before + 2);
    GameBlock* fresh = At(0, 0);
    EXPECT_TRUE(fresh->isDropMoving);
    // The new piece belongs to its cell at once but is marked as falling, with that cell's
    // position as its single destination.
    ASSERT_EQ(fresh->destination.size(), 1u);
    EXPECT_EQ(fresh->destination[0], Cell(0, 0)->GetPosition());
    board->CreateBlockTest();  // nothing can take one now
    EXPECT_EQ(blocks->blockList.size(), before + 2);
}

TEST_F(BoardFallingRefillTest, OrdinaryStartCellsDrawColoursFromTheFirstStageColours) {
    Build("colours: r\nS_ S_\n._ ._\n@ 1,0 SPECIAL_TILE n 1 0\n");
    // The table is replaced after Build, so it feeds only the refills and not the pieces dealt at
    // the start.
    boardtest::SetSpawn(*stage, {{10, BlockInfo{EID::NORMAL, EColor::PURPLE, 1, 0}},
                                 {10, BlockInfo{EID::NORMAL, EColor::RED, 1, 0}}});
    Missions({{EID::NORMAL, EColor::RED, 50}});
    Table(0, {});
    std::set<EColor> ordinary, special;
    // Sixty rounds make it all but certain that every possible colour turns up, which lets the
    // sets be compared for equality.
    for (int i = 0; i < 60; ++i) {
        board->CreateBlock();
        ordinary.insert(At(0, 0)->color);
        special.insert(At(1, 0)->color);
        EmptyStartCells();
    }
    // Two stage colours: purple lies beyond them and becomes red or yellow.
    EXPECT_EQ(ordinary, (std::set<EColor>{EColor::RED, EColor::YELLOW}));
    EXPECT_EQ(special, (std::set<EColor>{EColor::RED, EColor::PURPLE}));  // the plain pick as drawn
}

TEST_F(BoardFallingRefillTest, SpecialCellsRollTheirOwnTable) {
    const struct {
        const char* name;
        // The weights used are 100 and 0, so the roll is certain either way and no seed is needed.
        SpecialItemStatus row;
        // At 0 the special table is passed over even though its row has the full weight of 100.
        int missionLeft;
        EID kind;
        EColor colour;
        const char* dummy;
    } cases[] = {
        {"a row without colour takes the plain pick's", {{EID::RHOMBUS, EColor::NONE, 1, 0}, 100}, 5, EID::RHOMBUS,
         EColor::RED, "CircleBombDummy"},
        {"a colourless kind", {{EID::COLOR_BOMB, EColor::GREEN, 1, 0}, 100}, 5, EID::COLOR_BOMB, EColor::NONE,
         "RainbowDummy"},
        {"a row of its own colour", {{EID::HORIZONTAL, EColor::BLUE, 1, 0}, 100}, 5, EID::HORIZONTAL, EColor::BLUE, nullptr},
        {"weights that leave the roll to the plain pick", {{EID::HORIZONTAL, EColor::BLUE, 1, 0}, 0}, 5, EID::NORMAL,
         EColor::RED, nullptr},
        {"every mission done: plain picks only", {{EID::HORIZONTAL, EColor::BLUE, 1, 0}, 100}, 0, EID::NORMAL,
         EColor::RED, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Build("colours: r\nS_\n._\n@ 0,0 SPECIAL_TILE n 1 3\n");
        Missions({{EID::NORMAL, EColor::RED, c.missionLeft}});
        // The table's number must match the value stored with the SPECIAL_TILE in the board text,
        // here 3, for the cell to roll on it.
        Table(3, {c.row});
        board->CreateBlock();
        GameBlock* piece = At(0, 0);
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->id, c.kind);
        EXPECT_EQ(piece->color, c.colour);
        auto* dummy = piece->gameObject()->GetComponentInChildren<DummyObject>(true);
        if (c.dummy) {
            ASSERT_NE(dummy, nullptr);
            EXPECT_EQ(dummy->gameObject()->name(), c.dummy);
            // A piece with a decoration child must have no picture of its own, or both would be
            // drawn.
            EXPECT_EQ(piece->Renderer()->sprite, nullptr);
        } else {
            EXPECT_EQ(dummy, nullptr);
        }
        board->Clear();
        blocks->Clear();
    }
}

TEST_F(BoardFallingRefillTest, DueRelicsEnterOneAtATimeThroughOrdinaryStartCells) {
    Build("colours: r\nS_ S_\n._ ._\n@ 1,0 SPECIAL_TILE n 1 0\n");
    Missions({{EID::DROP_RELIC1, EColor::NONE, 3}, {EID::DROP_RELIC2, EColor::NONE, 3}});
    Table(0, {});
    // A cool time of 0 means the relic is due. Both are set so that the first refill has to choose
    // between them.
    blocks->RelicCoolTime1 = blocks->RelicCoolTime2 = 0;
    board->CreateBlock();
    EXPECT_EQ(At(0, 0)->id, EID::DROP_RELIC2);  // both due: the second kind wins
    EXPECT_EQ(At(0, 0)->color, EColor::NONE);
    EXPECT_EQ(At(1, 0)->id, EID::NORMAL);  // never through a special cell
    EXPECT_EQ(blocks->RelicCoolTime2, 2);
    // The relic that lost keeps its 0 and so enters with the next refill. By the third refill both
    // stand above 0 and a plain piece comes.
    EXPECT_EQ(blocks->RelicCoolTime1, 0);
    EmptyStartCells();
    board->CreateBlock();
    EXPECT_EQ(At(0, 0)->id, EID::DROP_RELIC1);
    EXPECT_EQ(blocks->RelicCoolTime1, 2);
    EmptyStartCells();
    board->CreateBlock();
    EXPECT_EQ(At(0, 0)->id, EID::NORMAL);

    // With the ordinary START cell shut the relic waits, still due.
    EmptyStartCells();
    blocks->RelicCoolTime1 = 0;
    Cell(0, 0)->RemoveBlock(At(0, 0));
    // A plain piece is set up by hand and put into 0,0 to shut it. The special cell at 1,0 is
    // still open, so the refill has a place for a piece but none for a relic.
    GameBlock* stay = blocks->GetGameBlockOrNull(EID::NORMAL);
    stay->Setting(EColor::RED, EID::NORMAL, 1, 0);
    stay->SetProperty(nullptr);
    stay->SetTile(Cell(0, 0));
    board->CreateBlock();
    EXPECT_EQ(At(0, 0), stay);
    EXPECT_EQ(blocks->RelicCoolTime1, 0);
    // No relic may even be taken from the pool when it cannot enter, or it would be in use without
    // a cell.
    EXPECT_TRUE(blocks->GetBlocksToUseID(EID::DROP_RELIC1).empty());
}

TEST_F(BoardFallingRefillTest, ThirdRelicsComeByChanceAndMovesAndHoldBackWhenEnoughAreOut) {
    const struct {
        const char* name;
        int onBoard, persent, movesSince, left;
        EID kind;
        int movesAfter;
    } cases[] = {
        {"6 to collect, 3 out: none, and the count restarts", 3, 100, 4, 6, EID::NORMAL, 0},
        {"6 to collect, 2 out", 2, 100, 4, 6, EID::DROP_RELIC3, 0},
        {"five moves since the last make it sure", 0, 0, 5, 6, EID::DROP_RELIC3, 0},
        {"the mission done", 0, 100, 4, 0, EID::NORMAL, 4},
        {"a weight of nothing", 0, 0, 0, 6, EID::NORMAL, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = "colours: r\nS_ . . .\n._ . . .\n@ 0,0 SPECIAL_TILE n 1 1\n";
        // The relics already out go to the lower row from the second column on, which keeps them
        // away from the START cell and the cell under it.
        for (int i = 0; i < c.onBoard; ++i) text += "@ " + std::to_string(i + 1) + ",1 DROP_RELIC3\n";
        Build(text);
        // The second mission always has pieces left. So in the case with no relics to collect it
        // is the relic's own mission that stops it, not the rule for a stage whose missions are
        // all done.
        Missions({{EID::DROP_RELIC3, EColor::NONE, c.left}, {EID::NORMAL, EColor::RED, 9}});
        Table(1, {{{EID::DROP_RELIC3, EColor::NONE, 1, 0}, c.persent}});
        board->SetDropRelicCount(c.movesSince);
        board->CreateBlock();
        ASSERT_NE(At(0, 0), nullptr);
        EXPECT_EQ(At(0, 0)->id, c.kind);
        EXPECT_EQ(board->GetDropRelicCount(), c.movesAfter);
        board->Clear();
        blocks->Clear();
    }
}

TEST_F(BoardFallingRefillTest, RelicSpecialCellWithoutATableTakesThePlainPick) {
    Build("colours: g\nS_\n._\n@ 0,0 SPECIAL_TILE n 1 2\n");
    Missions({{EID::DROP_RELIC3, EColor::NONE, 4}});
    // No table is set for value 2, so the refill has to cope with a missing one and fall back to
    // the plain pick, green being the only stage colour.
    board->CreateBlock();
    EXPECT_EQ(At(0, 0)->id, EID::NORMAL);
    EXPECT_EQ(At(0, 0)->color, EColor::GREEN);
}

TEST_F(BoardFallingRefillTest, EveryEndCellBecomesARelicTargetWhenTheStageMarksNone) {
    Build("colours: r\n. .< .> .^\nE E< E> E^\n");
    Missions({{EID::DROP_RELIC1, EColor::NONE, 2}});
    board->RelicException();
    const struct {
        int x;
        engine::Vec3 at;
        float turn;
    } expected[] = {{0, {0, -0.4f, 0}, 0}, {1, {-0.4f, 0, 0}, 270}, {2, {0.4f, 0, 0}, 90}, {3, {0, 0.4f, 0}, 180}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.x);
        GameTile* end = Cell(e.x, 1);
        EXPECT_TRUE(end->IsRelicTarget);
        auto* arrow = end->gameObject()->GetComponentInChildren<ArrowController>();
        ASSERT_NE(arrow, nullptr);
        EXPECT_EQ(arrow->tile.get(), end);
        EXPECT_TRUE(Near(arrow->gameObject()->localPosition(), e.at));
        EXPECT_FLOAT_EQ(arrow->gameObject()->localRotationZ(), e.turn);
    }
    // Four arrows in all for four END cells: none was given a second one.
    EXPECT_EQ(rt().FindObjectsOfType<ArrowController>().size(), 4u);
}

TEST_F(BoardFallingRefillTest, NoExtraRelicTargetsWhenTheStageHasThemOrNeedsNone) {
    Build("colours: r\nE E\n@ 1,0 TARGET_RELIC\n");
    Missions({{EID::DROP_RELIC3, EColor::NONE, 2}});
    board->RelicException();
    // One target marked by the stage is enough to leave the other END cells as they are, even
    // though a relic mission is open.
    EXPECT_FALSE(Cell(0, 0)->IsRelicTarget);
    EXPECT_EQ(rt().FindObjectsOfType<ArrowController>().size(), 1u);

    board->Clear();
    blocks->Clear();
    Build("colours: r\nE E\n");
    // Here no target is marked, but the missions ask for no relic, so no END cell is changed.
    Missions({{EID::NORMAL, EColor::RED, 2}});
    board->RelicException();
    EXPECT_FALSE(Cell(0, 0)->IsRelicTarget);
    EXPECT_TRUE(rt().FindObjectsOfType<ArrowController>().empty());
}

TEST_F(BoardFallingRefillTest, RelicsAreCollectedOnlyWhenTheyRestOnATarget) {
    Build("colours: r\n. . .\n@ 0,0 DROP_RELIC1\n@ 1,0 DROP_RELIC2\n@ 2,0 DROP_RELIC3\n@ 0,0 TARGET_RELIC\n@ 1,0 TARGET_RELIC\n");
    Missions({{EID::DROP_RELIC1, EColor::NONE, 2}, {EID::DROP_RELIC2, EColor::NONE, 2}, {EID::DROP_RELIC3, EColor::NONE, 2}});
    GameBlock* falling = At(1, 0);
    falling->isDropMoving = true;
    EXPECT_TRUE(board->CheckRelicDrop());
    board->RelicRemove();
    EXPECT_EQ(At(0, 0), nullptr);
    // The collected relic counts for its own mission, the first in the list: 2 becomes 1.
    EXPECT_EQ(stage->preMissions[0]->count, 1);
    EXPECT_EQ(At(1, 0), falling);  // still in its fall
    EXPECT_EQ(At(2, 0)->id, EID::DROP_RELIC3);  // not on a target
    EXPECT_TRUE(blocks->GetBlocksToUseID(EID::DROP_RELIC1).empty());
    // One relic is on a target but still falling and the other rests away from any target, so
    // there is nothing to collect until the fall ends.
    EXPECT_FALSE(board->CheckRelicDrop());
    falling->isDropMoving = false;
    EXPECT_TRUE(board->CheckRelicDrop());
}

// The board keeps its list of relic targets: a cell that becomes one or stops being one, a
// target that joins the board's cells, and a board cleared are all seen at the next look.
TEST_F(BoardFallingRefillTest, TheRelicTargetsFollowTheFlagsAndTheBoardsCells) {
    Build("colours: r\n. . .\n@ 0,0 DROP_RELIC1\n@ 1,0 DROP_RELIC1\n@ 2,0 DROP_RELIC1\n");
    Missions({{EID::DROP_RELIC1, EColor::NONE, 9}});
    GameTile* loose = engine::GameObject::Create("Loose")->AddComponent<GameTile>();
    loose->Setting({20, 0}, ETileKind::NORMAL, EDirection::DOWN);
    // This cell is a target from the start but not yet among the board's cells, so its relic must
    // not count until the cell is added.
    loose->IsRelicTarget = true;
    Cell(2, 0)->NormalBlock()->SetTile(loose);  // the relic moves over to the loose cell
    ASSERT_EQ(loose->NormalBlock()->id, EID::DROP_RELIC1);
    const auto relicsLeft = [&] { return stage->preMissions[0]->count; };

    EXPECT_FALSE(board->CheckRelicDrop()) << "no target on the board yet";
    Cell(1, 0)->IsRelicTarget = true;
    EXPECT_TRUE(board->CheckRelicDrop()) << "a cell became a target";
    // The flag is set and taken back with a check after each step, so a target list kept from the
    // earlier look would give the wrong answer.
    Cell(1, 0)->IsRelicTarget = false;
    EXPECT_FALSE(board->CheckRelicDrop()) << "the cell stopped being one";
    board->RelicRemove();
    // With no target on the board the removal changes nothing, and all nine relics are still to be
    // collected.
    EXPECT_EQ(relicsLeft(), 9);

    board->tileDictionary.Add({20, 0}, loose);  // a target joins the board's cells (beyond its sections)
    EXPECT_TRUE(board->CheckRelicDrop());
    board->RelicRemove();
    EXPECT_EQ(relicsLeft(), 8);
    EXPECT_EQ(loose->NormalBlock(), nullptr);

    // The cell becomes a target while its relic is still on it and the board then loses its cells.
    // A list that noticed only the flag would collect this relic.
    Cell(0, 0)->IsRelicTarget = true;
    board->tileDictionary.clear();  // the board's cells are gone from it
    EXPECT_FALSE(board->CheckRelicDrop());
    board->RelicRemove();
    EXPECT_EQ(relicsLeft(), 8);
}

}  // namespace
