// The drop check and the gravity step keep what follows from the board's shape between calls
// (links to the neighbours they ask, the paths as pointers, the step's order). After every
// kind of change to that shape, the board's own instance must answer, mark and move exactly
// what a new instance that has never looked at the board does; and on many seeded boards with
// every kind of cell, direction, tunnel, wall and layer, step after step, exactly what the
// check and step did before they kept anything (FallingReference).

#include "_GamePlay/_Manager/BoardFalling.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "_GamePlay/BoardDataSource.h"
#include "_GamePlay/GameTile.h"
#include "_GamePlay/_GameBlock/GameBlock.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "game/_GamePlay/BoardFixture.h"
#include "game/_GamePlay/_Manager/FallingReference.h"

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

    // Each case's change must make a difference to the fall, and the board's kept instance
    // must then mark and step exactly as a fresh one.
    template <class Cases>
    void ExpectKeptAsFresh(const Cases& cases) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            const std::string unchanged = Run(c.text, [] {}, true);
            const std::string kept = Run(c.text, c.change, true);
            const std::string fresh = Run(c.text, c.change, false);
            EXPECT_EQ(kept, fresh);
            EXPECT_NE(kept, unchanged) << "the change makes no difference to the fall";
        }
    }
};

// A board of one or four sections with holes, ladders, START and END cells anywhere, drop
// directions of every kind, walls, covers, floors, boxes, tunnels to anywhere (or none) and
// pieces with fall marks, motion or behaviour flags a kind never has, or in two cells' stacks
// as in a tunnel.
class SeededFallTest : public BoardFallingTest {
protected:
    void BuildRandom(std::uint32_t seed, bool tunnels) {
        engine::SeededRandom rng(seed);
        engine::Random::InitState(seed);
        const int sections = rng.Range(0, 10) < 7 ? 1 : 2;
        const int side = 9 * sections;
        std::string text = "colours: r y g b\n";
        if (sections == 2) text += "order: 0 1 10 11\n";
        const bool sideways = rng.Range(0, 4) == 0;
        static const char kDrops[] = {'^', '<', '>', 'v'};
        static const char* const kTop[] = {"JAIL", "ICE", "BANDAGE"};
        static const char* const kFloor[] = {"JAM", "GOLD"};
        std::string objects;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const std::string at = std::to_string(x) + "," + std::to_string(y);
                const int kind = rng.Range(0, 100);
                std::string token = kind < 4 ? "#" : kind < 8 ? "L" : (y == 0 && kind < 50) || kind < 11 ? "S" : kind < 16 ? "E" : ".";
                if (sideways || rng.Range(0, 10) == 0) token += kDrops[rng.Range(0, 4)];
                token += rng.Range(0, 5) == 0 ? '_' : '-';
                text += (x ? " " : "") + token;
                const int roll = rng.Range(0, 100);
                if (roll < 5) objects += "@ " + at + " " + kTop[rng.Range(0, 3)] + "\n";
                else if (roll < 9) objects += "@ " + at + " " + kFloor[rng.Range(0, 2)] + "\n";
                else if (roll < 12) objects += "@ " + at + " BOX\n";
                if (rng.Range(0, 100) < 5) objects += "@ " + at + " BARRICADE n 1 " + std::to_string(rng.Range(0, 2)) + "\n";
            }
            text += "\n";
        }
        // Relics and relic targets, from a stream of their own so that the rest of the board
        // stays as it was drawn.
        engine::SeededRandom relics(seed + 7919);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const std::string at = std::to_string(x) + "," + std::to_string(y);
                if (relics.Range(0, 100) < 6) objects += "@ " + at + " DROP_RELIC1\n";
                if (relics.Range(0, 100) < 10) objects += "@ " + at + " TARGET_RELIC\n";
            }
        }
        TearDown();
        SetUp();
        Build(text + objects);
        if (tunnels) {
            for (const auto& h : board->tileDictionary.Ordered())
                if (rng.Range(0, 100) < 3) h->SetExitTunnel(board->GetTileOrNull({rng.Range(0, side), rng.Range(0, side)}));
            if (rng.Range(0, 3) == 0) board->ConnectEndToStartTile();  // the paths through the new tunnels
        }
        for (const auto& h : blocks->blockList) {
            GameBlock* b = h.get();
            if (!b) continue;
            b->isDropMoving = rng.Range(0, 100) < 3;
            b->IsDropped = rng.Range(0, 100) < 15;
            if (rng.Range(0, 100) < 6) {
                bool* flags[] = {&b->property.moveProperty.Drop, &b->property.moveProperty.AnotherDrop};
                bool* flag = flags[rng.Range(0, 2)];
                *flag = !*flag;
            }
        }
        // Some pieces taken out of their cells, as a blast leaves them.
        for (const auto& h : board->tileDictionary.Ordered())
            if (GameBlock* b = h->NormalBlock(); b && rng.Range(0, 100) < 8) h->RemoveBlock(b);
        // Without tunnels, some pieces stand in their neighbour's stack too, as in a passage.
        if (!tunnels)
            for (const auto& h : board->tileDictionary.Ordered())
                if (GameTile* below = h->GetConnectTileOrNull(h->DropDirection()); below && rng.Range(0, 100) < 2)
                    if (GameBlock* b = h->NormalBlock(); b && !below->NormalBlock()) below->AddBlock(b);
    }

    // Between steps, the kinds of change the turn loop makes to pieces: one leaves, one is
    // marked, one becomes an obstacle, one is recoloured.
    void Churn(engine::SeededRandom& rng) {
        const auto& cells = board->tileDictionary.Ordered();
        GameTile* c = cells[static_cast<std::size_t>(rng.Range(0, static_cast<int>(cells.size())))].get();
        GameBlock* b = c ? c->NormalBlock() : nullptr;
        const int kind = rng.Range(0, 6);
        if (!b || kind >= 4) return;
        if (kind == 0) c->RemoveBlock(b);
        else if (kind == 1) b->IsDropped = !b->IsDropped;
        else if (kind == 2) b->SetProperty(BoardDataSource::ObstacleData(EID::BOX));
        else b->color = b->Color() == EColor::RED ? EColor::BLUE : EColor::RED;
    }

    // Every registered piece: where it is and its fall marks.
    std::string Pieces() const {
        std::string out;
        for (const auto& h : blocks->blockList) {
            const GameBlock* b = h.get();
            if (!b) {
                out += " gone";
                continue;
            }
            const GameTile* c = b->Tile();
            out += " " + (c ? std::to_string(c->Matrix().x) + "," + std::to_string(c->Matrix().y) : std::string("-")) +
                   (b->IsDropped ? "D" : "") + (b->isDropMoving ? "m" : "");
        }
        return out;
    }

    // Gravity steps as the turn loop runs them, with frames between, by the game's instance
    // or the reference; with `between`, the pieces also change between a check and its step.
    std::vector<std::string> Play(std::uint32_t seed, bool reference, bool tunnels = true, bool between = false) {
        BuildRandom(seed, tunnels);
        fallref::ReferenceFalling old(*board);
        engine::SeededRandom churn(seed * 7 + 1);
        engine::SeededRandom churnBetween(seed * 13 + 5);
        std::vector<std::string> out;
        for (int step = 0; step < (tunnels ? 8 : 12); ++step) {
            if (!tunnels) Churn(churn);
            const bool falls = reference ? old.DropCheck() : board->DropCheck();
            const bool again = reference ? old.DropCheck() : board->DropCheck();
            out.push_back(Marks(falls) + Marks(again) + Pieces());
            if (reference) {
                falling += falls;
                for (const auto& h : board->tileDictionary.Ordered()) sideDrops += h.get() && h->IsSideDrop;
            }
            if (between)
                for (int i = 0; i < 4; ++i) Churn(churnBetween);
            if (reference) old.Drop();
            else board->Drop();
            out.push_back(Dump() + Pieces());
            if (reference) old.EndDrop(*blocks);
            else blocks->EndDrop();
            out.push_back(Pieces());
            const bool rests = reference ? old.CheckRelicDrop() : board->CheckRelicDrop();
            if (reference) old.RelicRemove();
            else board->RelicRemove();
            if (reference) relicsRest += rests;
            out.push_back(std::string(rests ? "relic rests" : "no relic") + Pieces());
            rt().RunFrames(step % 3);
        }
        return out;
    }
    int falling = 0;    // checks of the reference that marked
    int sideDrops = 0;  // side drops they marked
    int relicsRest = 0;  // steps of the reference after which a relic rested on a target
};

// Without tunnels every cell is usually known, and the passes look only at the places whose
// target takes a piece, carrying their walks along; the pieces change between steps, and the
// board's instance brings its kept bytes up to date from the change log.
TEST_F(SeededFallTest, PassesByTheTakersMarkWhatEveryPlaceWouldMark) {
    for (std::uint32_t seed = 1; seed <= 150; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const std::vector<std::string> expected = Play(seed, true, false);
        const std::vector<std::string> got = Play(seed, false, false);
        ASSERT_EQ(got.size(), expected.size());
        for (std::size_t i = 0; i < got.size(); ++i) ASSERT_EQ(got[i], expected[i]) << "entry " << i;
    }
    EXPECT_GT(falling, 300) << sideDrops;
    EXPECT_GT(sideDrops, 100) << falling;
}

// The gravity step goes by the drop check's kept bytes: pieces that leave, are marked or turn
// into obstacles after the check must be seen by the step that follows it.
TEST_F(SeededFallTest, AStepSeesWhatChangedSinceTheCheckBeforeIt) {
    for (std::uint32_t seed = 1; seed <= 150; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const std::vector<std::string> expected = Play(seed, true, false, true);
        const std::vector<std::string> got = Play(seed, false, false, true);
        ASSERT_EQ(got.size(), expected.size());
        for (std::size_t i = 0; i < got.size(); ++i) ASSERT_EQ(got[i], expected[i]) << "entry " << i;
    }
}

TEST_F(SeededFallTest, CheckAndStepDoWhatTheyDidBeforeTheyKeptAnything) {
    for (std::uint32_t seed = 1; seed <= 150; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const std::vector<std::string> expected = Play(seed, true);
        const std::vector<std::string> got = Play(seed, false);
        ASSERT_EQ(got.size(), expected.size());
        for (std::size_t i = 0; i < got.size(); ++i) ASSERT_EQ(got[i], expected[i]) << "entry " << i;
    }
    // The boards meet what matters: checks that mark, and side drops among them.
    EXPECT_GT(falling, 300) << sideDrops;
    EXPECT_GT(sideDrops, 100) << falling;
    EXPECT_GT(relicsRest, 50);
}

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
        {"the START cells are taken in another order", "Sy Sg\n.>b ._\n# E_\n",
         [this] {
             std::swap(board->startTiles[0], board->startTiles[1]);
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
    ExpectKeptAsFresh(cases);
}

TEST_F(BoardFallingTest, WhatIsKeptFollowsEveryChangeOfThePieces) {
    // What the passes read of a cell is kept until the cell's change stamp moves or a board
    // object is destroyed.
    const auto piece = [this](int x, int y) { return Cell(x, y)->NormalBlock(); };
    const struct {
        const char* name;
        const char* text;
        std::function<void()> change;
    } cases[] = {
        {"a piece leaves", "Sy\n.g\n.b\nEr\n", [&] { Cell(0, 3)->RemoveBlock(piece(0, 3)); }},
        {"a piece joins", "Sy\n.g\n._\nEr\n",
         [&] {
             GameBlock* b = blocks->GetGameBlockOrNull(EID::NORMAL);
             b->Setting(EColor::RED, EID::NORMAL, 1, 0);
             b->SetProperty(nullptr);
             b->SetTile(Cell(0, 2));
         }},
        {"the piece below is marked to fall", "Sy\n.g\n.b\nEr\n", [&] { piece(0, 2)->IsDropped = true; }},
        {"a piece's move flags", "Sy\n.g\n._\nEr\n",
         [&] { piece(0, 1)->SetProperty(BoardDataSource::ObstacleData(EID::BOX)); }},
        {"a piece is destroyed", "Sy\n.g\n.b\nEr\n",
         [&] {
             engine::GameObject::Destroy(piece(0, 3)->gameObject());
             rt().RunFrames(1);
         }},
    };
    ExpectKeptAsFresh(cases);
}

TEST_F(BoardFallingTest, SideMovesWhereEveryCellIsKnownFollowTheirTest) {
    // With every cell known the side move's test goes by kept links and answers; these are its
    // steps that no other case reaches. Marks list the cells in board order: the fall mark of
    // the normal piece (D), then the side mark's direction.
    // the left-top 2 x 4 cells, row by row.
    const struct {
        const char* name;
        const char* text;
        std::string marks;
    } cases[] = {
        // (1, 2) slides into the END (0, 3): the cell upstream of it is a hole, so nothing
        // comes down into it, whatever falls above the hole.
        {"into a cell under a hole", ".b Sg\n._ .y\n# .r\nE_ E\n@ 1,3 BOX\n", "D D |_ D |_ D6|_ . |"},
        // Without the hole the piece above comes down first.
        {"into a cell a piece comes down into", ".b Sg\n._ .y\n._ .r\nE_ E\n@ 1,3 BOX\n", "D . |_ . |_ . |_ . |"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Build(std::string("colours: r\n") + c.text);
        board->DropCheck();
        std::string marks;
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 2; ++x) {
                const GameTile* cell = Cell(x, y);
                const GameBlock* b = cell->NormalBlock();
                marks += b ? (b->IsDropped ? 'D' : '.') : '_';
                marks += cell->IsSideDrop ? static_cast<char>('0' + static_cast<int>(cell->SideDropDirection)) : ' ';
            }
            marks += '|';
        }
        EXPECT_EQ(marks, c.marks);
        board->Clear();
        blocks->Clear();
        rt().RunFrames(1);
    }
}

TEST_F(BoardFallingTest, EndOfStepMarksAreWrittenAfreshWhereTheirCellsCannotTell) {
    // A block the walk has looked at keeps its mark while the cells it was read from keep
    // their stamps. A block outside its cell's stack (taken out, its cell still set) moves no
    // stamp when its mark is changed, so it is looked at each time.
    Build("colours: r\nSy\n.g\n.b\nEr\n");
    GameBlock* out = Cell(0, 1)->NormalBlock();
    Cell(0, 1)->RemoveBlock(out);
    blocks->EndDrop();
    ASSERT_FALSE(out->IsDropped);
    out->IsDropped = true;
    blocks->EndDrop();
    EXPECT_FALSE(out->IsDropped);
}

}  // namespace

// The gravity step passes by cells whose straight way is shut, but a side mark raised anywhere
// (here by hand, after the step has looked at the board) lists its cell and is still followed.
TEST_F(BoardFallingTest, AStepFollowsASideMarkRaisedOutsideTheCheck) {
    Build("colours: r\n.r ._\nE E_\n");
    board->Drop();
    ASSERT_NE(Cell(0, 0)->NormalBlock(), nullptr) << "the straight way is shut";
    ASSERT_NE(Cell(0, 1)->NormalBlock(), nullptr);
    Cell(0, 0)->SideDropDirection = EDirection::DOWN_RIGHT;
    Cell(0, 0)->IsSideDrop = true;
    board->Drop();
    EXPECT_EQ(Cell(0, 0)->NormalBlock(), nullptr);
    EXPECT_NE(Cell(1, 1)->NormalBlock(), nullptr);
    EXPECT_FALSE(Cell(0, 0)->IsSideDrop);
}
