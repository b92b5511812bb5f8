// The cells' change stamps: each kind of change that a falling check or the match search reads
// moves the stamps of exactly the cells whose stacks it touches, and nothing else moves any
// stamp; the change log names exactly the cells whose stamps moved. The count of destroyed
// board objects moves for pieces and cells, not for effects.

#include "_GamePlay/BoardRevision.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>

#include "_GamePlay/BoardDataSource.h"
#include "_GamePlay/CellChangeLog.h"
#include "_GamePlay/GameTile.h"
#include "_GamePlay/_GameBlock/GameBlock.h"
#include "engine/GameObject.h"
#include "game/_GamePlay/BoardFixture.h"

using namespace game;
using boardtest::BoardTest;

namespace {

// Works on a board two cells wide and three high, with pieces r, b, y in the left column and g,
// none, r in the right one. Cell 1,1 is the hole, and the expected sets in the tests rely on this
// layout. Stamps are compared as maps keyed by "x,y", so a failure names the cells involved.
class BoardRevisionTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        BuildColumns();
    }
    // A column on the left, a column on the right with a hole in its middle.
    void BuildColumns() { Build("colours: r\nSr Sg\n.b ._\nEy Er\n"); }
    // Takes the board down and builds it again, as a new stage does.
    void Rebuild() {
        // Both managers are cleared and a frame is run before the same text is built again, which
        // keeps the old board's removal apart from the new board's set-up.
        board->Clear();
        blocks->Clear();
        rt().RunFrames(1);
        BuildColumns();
    }

    // Takes the stamps by value, so a snapshot stays as it was while the board changes. Empty
    // handles are skipped.
    std::map<std::string, std::uint64_t> Stamps() const {
        std::map<std::string, std::uint64_t> out;
        for (const auto& h : board->tileDictionary.Ordered())
            if (const GameTile* c = h.get()) out[Name(c)] = c->ChangeStamp();
        return out;
    }
    static std::string Name(const GameTile* c) { return std::to_string(c->Matrix().x) + "," + std::to_string(c->Matrix().y); }
    GameBlock* Piece(int x, int y) const { return Cell(x, y)->NormalBlock(); }
    // The piece comes from the block manager and is in no cell yet. Purple is used by no stored
    // piece, so it differs from whatever it joins or replaces.
    GameBlock* NewPiece() const {
        GameBlock* b = blocks->GetGameBlockOrNull(EID::NORMAL);
        b->Setting(EColor::PURPLE, EID::NORMAL, 1, 0);
        b->SetProperty(nullptr);
        return b;
    }
    // Carries a piece from a case's prepare step to its change step, when it can no longer be
    // found through its cell.
    GameBlock* held = nullptr;
};

TEST_F(BoardRevisionTest, EachChangeStampsExactlyTheCellsThatHoldWhatChanged) {
    // In each case prepare brings the board into the starting state, change does the one thing
    // under test, and moved lists the cells that must get a new stamp. An empty set means that no
    // stamp on the whole board may move.
    const struct {
        const char* name;
        std::function<void()> prepare;  // before the stamps are taken
        std::function<void()> change;
        std::set<std::string> moved;
    } cases[] = {
        {"a piece joins an empty cell", [] {}, [this] { Cell(1, 1)->AddBlock(NewPiece()); }, {"1,1"}},
        {"a piece replaces one of its layer", [] {}, [this] { Cell(0, 1)->AddBlock(NewPiece()); }, {"0,1"}},
        {"a piece leaves", [] {}, [this] { Cell(0, 1)->RemoveBlock(Piece(0, 1)); }, {"0,1"}},
        {"a piece that is not there is removed", [] {}, [this] { Cell(1, 1)->RemoveBlock(Piece(0, 1)); }, {}},
        {"a piece's colour", [] {}, [this] { Piece(0, 1)->color = EColor::GREEN; }, {"0,1"}},
        {"a piece's kind", [] {}, [this] { Piece(0, 1)->id = EID::HORIZONTAL; }, {"0,1"}},
        {"a piece's combination mark", [] {}, [this] { Piece(0, 1)->IsCombine = true; }, {"0,1"}},
        {"a piece's timed move", [] {}, [this] { Piece(0, 1)->isMoving = true; }, {"0,1"}},
        {"a piece's fall", [] {}, [this] { Piece(0, 1)->isDropMoving = true; }, {"0,1"}},
        {"a piece's fall mark", [] {}, [this] { Piece(0, 1)->IsDropped = true; }, {"0,1"}},
        {"a piece's cell", [] {}, [this] { Piece(0, 1)->tile = Cell(1, 1); }, {"0,1"}},
        {"a piece's behaviour record", [] {},
         [this] { Piece(0, 1)->SetProperty(BoardDataSource::ObstacleData(EID::BOX)); }, {"0,1"}},
        {"a piece taken anew (Init)", [] {}, [this] { Piece(0, 1)->Init(); }, {"0,1"}},
        {"a piece converted (Setting)", [] {}, [this] { Piece(0, 1)->Setting(EColor::BLUE, EID::VERTICAL, 1, 0); }, {"0,1"}},
        {"a piece set up again as it was", [] {}, [this] { Piece(0, 1)->Setting(EColor::BLUE, EID::NORMAL, 1, 0); }, {}},
        {"a piece in two stacks, as in a tunnel", [this] { Cell(1, 1)->AddBlock(Piece(0, 1)); },
         [this] { Piece(0, 1)->IsDropped = true; }, {"0,1", "1,1"}},
        {"a piece that has left changes",
         [this] {
             // The piece is remembered before it is removed, because Piece(0, 1) looks it up
             // through the cell.
             held = Piece(0, 1);
             Cell(0, 1)->RemoveBlock(held);
         },
         [this] { held->color = EColor::GREEN; }, {}},
        {"a piece gone back to the pool without leaving its cell", [] {}, [this] { Piece(0, 1)->Clear(); }, {"0,1"}},
        {"a cell is set up", [] {}, [this] { Cell(1, 1)->Setting({1, 1}, ETileKind::NORMAL, EDirection::LEFT); }, {"1,1"}},
        {"a cell gets a neighbour", [] {}, [this] { Cell(1, 0)->ConnectTile(Cell(0, 0), EDirection::UP); }, {"1,0"}},
        {"a neighbour already there", [] {}, [this] { Cell(1, 0)->ConnectTile(Cell(0, 0), EDirection::DOWN); }, {}},
        {"a tunnel exit", [] {}, [this] { Cell(0, 1)->SetExitTunnel(Cell(1, 2)); }, {"0,1"}},
        {"a tunnel entrance", [] {}, [this] { Cell(1, 2)->SetEntranceTunnel(Cell(0, 1)); }, {"1,2"}},
        {"a cell is cleared", [] {}, [this] { Cell(0, 2)->Clear(); }, {"0,2"}},
        // What neither the falling checks nor the match search read.
        {"the same value written again", [] {}, [this] { Piece(0, 1)->color = Piece(0, 1)->Color(); }, {}},
        {"a piece's match marks", [] {},
         [this] {
             // Several fields are written in one case, as in the two cases below. One of them
             // moving a stamp is enough to fail it.
             Piece(0, 1)->IsMatchMark = true;
             Piece(0, 1)->isPopConditionClear = true;
         },
         {}},
        {"a piece's hit points and extra value", [] {},
         [this] {
             Piece(0, 1)->hp = 3;
             Piece(0, 1)->etc = 2;
         },
         {}},
        {"a cell's per-turn flags", [] {},
         [this] {
             Cell(0, 1)->IsSideDrop = true;
             Cell(0, 1)->IsDamagedThisTurn = true;
             Cell(0, 1)->IsSwap = true;
         },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cases clear cells, swap pieces and return them to the pool, so each one starts from a
        // fresh board and does not depend on the order of the table.
        Rebuild();
        c.prepare();
        // Snapshot and cursor are both taken after prepare, so what prepare changed counts in
        // neither of them.
        const auto before = Stamps();
        const CellChangeLog::Cursor cursor = CellChangeLog::Now();
        c.change();
        const auto after = Stamps();
        std::set<std::string> moved;
        for (const auto& [cell, stamp] : after) {
            // A cell that was not there before has no stamp to compare with, so the test stops
            // instead of calling it moved.
            ASSERT_TRUE(before.count(cell));
            // Any difference counts, as the test does not ask in which direction or how far a
            // stamp moves.
            if (before.at(cell) != stamp) moved.insert(cell);
        }
        EXPECT_EQ(moved, c.moved);
        // Names are gathered in a set, so a cell logged several times by one change, as a
        // conversion of several fields may do, counts once.
        std::set<std::string> logged;
        // The walk must report success first; otherwise the gathered names would not be a full
        // list to compare.
        ASSERT_TRUE(CellChangeLog::ForEachSince(cursor, [&](const GameTile* cell) { logged.insert(Name(cell)); }));
        EXPECT_EQ(logged, c.moved);
    }
}

// One set collects the stamps of the board from SetUp and of one rebuilt board. An insert that
// finds its value already present shows a repeat, whether within a board or between the two.
TEST_F(BoardRevisionTest, StampsAreNeverRepeatedAcrossCellsOrBoards) {
    std::set<std::uint64_t> seen;
    for (int board_ = 0; board_ < 2; ++board_) {
        for (const auto& [cell, stamp] : Stamps()) EXPECT_TRUE(seen.insert(stamp).second) << cell;
        Rebuild();
    }
}

TEST_F(BoardRevisionTest, OnlyDestroyedBoardObjectsAreCounted) {
    // The effect is the control case: it is destroyed in the same way as a piece or a cell, but
    // must leave the count alone.
    const struct {
        const char* name;
        std::function<void()> destroy;
        bool counted;
    } cases[] = {
        {"an effect", [] { engine::GameObject::Destroy(engine::GameObject::Create("Particle")); }, false},
        {"a piece", [this] { engine::GameObject::Destroy(Piece(0, 1)->gameObject()); }, true},
        {"a cell", [this] { engine::GameObject::Destroy(Cell(1, 1)->gameObject()); }, true},
        {"the board with its walls", [this] { board->Clear(); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rebuild();
        // Another frame passes before the count is read, so removals left from the rebuild are not
        // put down to the case.
        rt().RunFrames(1);
        const std::uint64_t before = BoardRevision::DestroyedNow();
        c.destroy();
        // The count is read a frame after the call, so destruction carried out during that frame
        // is included.
        rt().RunFrames(1);
        // Only whether the count moved is checked, not by how much, so clearing a whole board and
        // destroying a single piece are judged alike.
        EXPECT_EQ(BoardRevision::DestroyedNow() != before, c.counted);
    }
}

}  // namespace
