// The drop check and the gravity step keep what follows from the board's shape between calls
// (links to the neighbours they ask, the paths as pointers, the step's order). After every
// kind of change to that shape, the board's own instance must answer, mark and move exactly
// what a new instance that has never looked at the board does.

#include "_GamePlay/_Manager/BoardFalling.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "_GamePlay/GameTile.h"
#include "_GamePlay/_GameBlock/GameBlock.h"
#include "engine/GameObject.h"
#include "game/_GamePlay/BoardFixture.h"

using namespace game;
using boardtest::BoardTest;

namespace {

class BoardFallingTest : public BoardTest {
protected:
    // What a drop check leaves: its answer, then per cell the fall mark of its normal block
    // and its side-drop mark.
    std::string Marks(bool answer) const {
        std::string out = answer ? "falls:" : "rests:";
        for (const auto& h : board->tileDictionary.Ordered()) {
            const GameTile* c = h.get();
            if (!c) continue;
            const GameBlock* b = c->NormalBlock();
            out += b ? (b->IsDropped ? 'D' : '.') : '_';
            out += c->IsSideDrop ? static_cast<char>('0' + static_cast<int>(c->SideDropDirection)) : ' ';
        }
        return out;
    }

    // Builds the board, lets its own instance look at it once, changes it, then checks and
    // steps once with the board's instance (kept) or a new one (fresh).
    std::string Run(const std::string& text, const std::function<void()>& change, bool kept) {
        Build("colours: r\n" + text);
        board->DropCheck();
        blocks->EndDrop();  // the look's marks go, as after a gravity step
        for (const auto& h : board->tileDictionary.Ordered())
            if (GameTile* c = h.get()) c->IsSideDrop = false;
        change();
        BoardFalling fresh(*board);
        const bool answer = kept ? board->DropCheck() : fresh.DropCheck();
        std::string out = Marks(answer);
        if (kept) board->Drop();
        else fresh.Drop();
        blocks->EndDrop();
        out += "\n" + Dump();
        board->Clear();
        blocks->Clear();
        rt().RunFrames(1);
        return out;
    }
};

TEST_F(BoardFallingTest, WhatIsKeptFollowsEveryChangeOfTheBoardsShape) {
    const struct {
        const char* name;
        const char* text;
        std::function<void()> change;
    } cases[] = {
        {"a cell turns into a ladder", "Sy\n.g\n._\nE_\n",
         [this] { Cell(0, 2)->Setting({0, 2}, ETileKind::LADDER, EDirection::DOWN); }},
        {"a drop direction turns", "Sy .b\n.g ._\nE_ E_\n@ 0,2 BOX\n",
         [this] { Cell(0, 1)->Setting({0, 1}, ETileKind::NORMAL, EDirection::RIGHT); }},
        {"a tunnel opens", "Sy #\n.g #\nEr ._\n", [this] { Cell(0, 1)->SetExitTunnel(Cell(1, 2)); }},
        {"a tunnel closes", "Sy #\n.g #\nEr ._\n@ 0,1 TUNNEL_ENTRANCE n 1 102\n@ 1,2 TUNNEL_EXIT n 1 101\n",
         [this] { Cell(0, 1)->SetExitTunnel(nullptr); }},
        {"a cell loses its neighbours", "Sy\n.g\n._\nE_\n", [this] { Cell(0, 1)->Clear(); }},
        {"the paths are made again", "Sy .b\n.g ._\nE_ E_\n@ 0,2 BOX\n",
         [this] {
             Cell(1, 0)->Setting({1, 0}, ETileKind::START, EDirection::DOWN);
             board->startTiles.emplace_back(Cell(1, 0));
             board->ConnectEndToStartTile();
         }},
        {"a path is added by hand", ".y\n.g\n._\n",
         [this] {
             board->endToStartTiles.push_back({Cell(0, 2), Cell(0, 1), Cell(0, 0)});
         }},
        {"a cell on the way is destroyed", "Sy\n.g\n._\nE_\n",
         [this] {
             engine::GameObject::Destroy(Cell(0, 2)->gameObject());
             rt().RunFrames(1);
         }},
        {"another board is built in its place", "Sy\n.g\n.b\nEr\n",
         [this] {
             board->Clear();
             blocks->Clear();
             rt().RunFrames(1);
             Build("colours: r\nSy .b\n.g ._\nE_ E_\n");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string unchanged = Run(c.text, [] {}, true);
        const std::string kept = Run(c.text, c.change, true);
        const std::string fresh = Run(c.text, c.change, false);
        EXPECT_EQ(kept, fresh);
        EXPECT_NE(kept, unchanged) << "the change makes no difference to the fall";
    }
}

}  // namespace
