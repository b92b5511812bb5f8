// The change log: a reader's cursor sees every cell stamped after it was taken, in order and
// never the same cell twice in a row; a reader too far behind, or from before a cell was
// freed, is told to look at every cell itself.

#include "_GamePlay/CellChangeLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "_GamePlay/GameTile.h"
#include "engine/GameObject.h"
#include "game/_GamePlay/BoardFixture.h"

using namespace game;
using boardtest::BoardTest;

namespace {

class CellChangeLogTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        Build("colours: r\nSr Sg\n.b .y\nEy Er\n");
    }
    // The cells named since the cursor, by position, or "full" when the log cannot tell.
    static std::string Since(CellChangeLog::Cursor cursor) {
        std::string out;
        const bool told = CellChangeLog::ForEachSince(cursor, [&](const GameTile* c) {
            out += std::to_string(c->Matrix().x) + "," + std::to_string(c->Matrix().y) + " ";
        });
        return told ? out : "full";
    }
};

TEST_F(CellChangeLogTest, ACursorSeesTheMovesAfterIt) {
    const struct {
        const char* name;
        std::vector<Vector2Int> before, after;  // cells stamped before and after the cursor is taken
        std::string seen;
    } cases[] = {
        {"nothing moved", {{0, 1}}, {}, ""},
        {"in the order they moved", {}, {{1, 1}, {0, 0}, {1, 1}}, "1,1 0,0 1,1 "},
        {"a cell stamped twice in a row comes once", {}, {{0, 1}, {0, 1}, {1, 2}}, "0,1 1,2 "},
        // The last move before the cursor is not taken for the first one after it.
        {"the same cell just before and after the cursor", {{0, 1}}, {{0, 1}}, "0,1 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (Vector2Int at : c.before) Cell(at.x, at.y)->StampChange();
        const CellChangeLog::Cursor cursor = CellChangeLog::Now();
        for (Vector2Int at : c.after) Cell(at.x, at.y)->StampChange();
        EXPECT_EQ(Since(cursor), c.seen);
    }
}

TEST_F(CellChangeLogTest, AReaderThatCannotBeToldEverythingLooksAtEveryCell) {
    const CellChangeLog::Cursor behind = CellChangeLog::Now();
    for (std::size_t i = 0; i < CellChangeLog::kCapacity; ++i) Cell(static_cast<int>(i % 2), 1)->StampChange();
    EXPECT_NE(Since(behind), "full") << "the ring still holds every move";
    Cell(0, 0)->StampChange();
    EXPECT_EQ(Since(behind), "full") << "one move more than the ring holds";
    EXPECT_EQ(Since(CellChangeLog::Now() + 1), "full") << "a cursor from no reader";

    // A freed cell may have been named: a cursor from before it is told nothing.
    const CellChangeLog::Cursor beforeFree = CellChangeLog::Now();
    Cell(1, 1)->StampChange();
    engine::GameObject::Destroy(Cell(1, 1)->gameObject());
    rt().RunFrames(1);
    EXPECT_EQ(Since(beforeFree), "full");
    const CellChangeLog::Cursor afterFree = CellChangeLog::Now();
    Cell(0, 1)->StampChange();
    EXPECT_EQ(Since(afterFree), "0,1 ");
}

}  // namespace
