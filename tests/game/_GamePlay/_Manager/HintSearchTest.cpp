/*
 * Checks the hint that BlockManager::HintCheck suggests to the player, in three ways. Seeded
 * boards of plain blocks are compared with a brute-force try of every swap. Hand-drawn boards,
 * whose fillers offer no move of their own, pin down which candidate wins and how its blocks are
 * listed. Seeded boards with specials, covers and odd registries are compared with the reference
 * walk of every block, first on boards just built, then on one board changed step by step. The
 * seeded tests also count the kinds of answer they met, so that they cannot pass on boards that
 * exercise nothing.
 */
#include "_GamePlay/_Manager/HintSearch.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game/_GamePlay/_Manager/BlockManagerFixture.h"
#include "game/_GamePlay/_Manager/HintBoardFixture.h"
#include "game/_GamePlay/_Manager/SearchReference.h"

using namespace game;
using boardtest::Picture;
using blockmanagertest::MatchTest;

namespace {

// ---------------------------------------------------------------- hint search

// A board text whose '.' cells are fillers in four colours laid out so that no swap among
// them makes a match; other letters as in Picture.
std::string InertPicture(const std::vector<std::string>& rows) {
    // The tests draw their moves in 'r' and 'p', which are missing here, so a filler can never
    // lengthen or complete a drawn match.
    static const char kFill[] = {'y', 'g', 'b', 'o'};
    std::string out;
    for (size_t y = 0; y < rows.size(); ++y) {
        std::istringstream in(rows[y]);
        size_t x = 0;
        for (std::string t; in >> t; ++x) {
            out += x ? " ." : ".";
            // A colour returns every four columns, and each row is shifted by two: row 0 reads y g
            // b o, row 1 reads b o y g. Cell (3, 1) gives (3 + 2) % 4 = 1, so 'g'. Only the first
            // character of any other token is kept.
            out += t == "." ? kFill[(x + 2 * y) % 4] : t[0];
        }
        out += '\n';
    }
    return out;
}

// The cell comes from the block's own cell field, so a block whose field names another cell is
// reported there and not where it is held.
std::string Where(const GameBlock* b) {
    if (!b || !b->Tile()) return "none";
    const Vector2Int m = b->Tile()->Matrix();
    return std::to_string(m.x) + "," + std::to_string(m.y);
}

// Runs the real hint search on small boards and holds the brute-force search it is measured
// against. Both work on the same live board, so the helpers put back what they change before they
// return.
class HintTest : public MatchTest {
protected:
    // The qualified name calls BlockManager's own search even if the fixture's class overrides
    // HintCheck.
    std::shared_ptr<HintInfo> Hint() { return blocks->BlockManager::HintCheck(); }
    GameBlock* Mover(const std::shared_ptr<HintInfo>& h) const { return h ? h->moveBlock.get() : nullptr; }
    static std::string Listed(const HintInfo& h) {
        std::string out;
        for (const auto& b : h.blocks) out += (out.empty() ? "" : " ") + Where(b.get());
        return out;
    }
    // Blocks and board are both emptied before Init and Build, so that one test can go through
    // many boards without a new fixture.
    void Rebuild(const std::string& text) {
        blocks->Clear();
        board->Clear();
        blocks->Init();
        Build(text);
    }
    // Exchanges the colours of two plain blocks, as their swap would, and searches for a match.
    bool MatchesAfterSwap(GameBlock* a, GameBlock* b) {
        // Only the colours trade places while the blocks stay in their cells, which equals a swap
        // only as long as both blocks are plain.
        std::swap(a->color, b->color);
        const bool found = Search();
        std::swap(a->color, b->color);
        // The search leaves its findings behind; they are cleared so that neither the next trial
        // swap nor a later hint starts from them.
        blocks->ClearPopCondition();
        return found;
    }
    // Brute force: every swap the player could make in the window.
    std::string foundSwap;
    // Stops at the first swap that makes a match and notes its two cells in foundSwap, which the
    // seeded test prints when the answers disagree.
    bool SomeSwapWorks() {
        for (const auto& h : board->tileDictionary.Ordered()) {
            GameTile* a = h.get();
            // Right and down are enough: a pair of neighbours is met from its left or upper cell,
            // and trying it from the other side would repeat the same exchange.
            for (EDirection d : {EDirection::RIGHT, EDirection::DOWN}) {
                GameTile* b = a->GetConnectTileOrNull(d);
                if (!b || !board->IsPreViewTile(a) || !board->IsPreViewTile(b)) continue;
                if (!a->IsSwapAble(EDirection::NONE) || !b->IsSwapAble(EDirection::NONE)) continue;
                // A cell may be swappable in general and still be closed on one side, so each of
                // the two is asked about the side that faces the other.
                if (!a->IsSwapAble(d) || !b->IsSwapAble(ReverseOf(d))) continue;
                GameBlock* x = a->NormalBlock();
                GameBlock* y = b->NormalBlock();
                if (x && y && MatchesAfterSwap(x, y)) {
                    foundSwap = Where(x) + " with " + Where(y);
                    return true;
                }
            }
        }
        return false;
    }
};

TEST_F(HintTest, AgreesWithTryingEverySwapOnSeededBoards) {
    // Plain blocks in three to six colours, with void cells, boxes and jailed blocks.
    blocks->popAnswer = [this](bool isFirst) { return blocks->BlockManager::PopCheck(isFirst); };
    static const char kColours[] = {'r', 'y', 'g', 'b', 'p', 'o'};
    int withMove = 0;
    int withoutMove = 0;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(seed);
        engine::SeededRandom rng(seed);
        engine::Random::InitState(seed);
        // The upper bound is exclusive, so this gives 3 to 6 colours, taken from the front of
        // kColours.
        const int colours = rng.Range(3, 7);
        const int holes = rng.Range(0, 75);
        std::string text = "colours:";
        for (int c = 0; c < colours; ++c) text += std::string(" ") + kColours[c];
        text += "\n";
        std::string objects;
        for (int y = 0; y < 9; ++y) {
            for (int x = 0; x < 9; ++x) {
                const int roll = rng.Range(0, 100);
                const std::string at = std::to_string(x) + "," + std::to_string(y);
                text += x ? " " : "";
                // One roll decides the cell, and holes is split into thirds. With holes = 60,
                // rolls 0 to 19 make a void, 20 to 39 a box, 40 to 59 a jail, and the rest stay
                // plain. With holes = 0 the whole board is plain.
                if (roll < holes / 3) {
                    text += "#";
                } else {
                    text += ".-";
                    if (roll < holes * 2 / 3) objects += "@ " + at + " BOX\n";
                    else if (roll < holes) objects += "@ " + at + " JAIL\n";
                }
            }
            text += "\n";
        }
        blocks->Clear();
        board->Clear();
        blocks->Init();
        Build(text + objects);
        // With a match already standing, almost any swap would seem to work, and the brute force
        // would say nothing about the hint.
        if (Search()) continue;  // the recolouring gave up; not a board play can show
        blocks->ClearPopCondition();

        const auto hint = Hint();
        // The brute force runs after the hint and restores every colour it exchanged, so both
        // judge the same board and the hint's blocks still stand where it found them.
        const bool expected = SomeSwapWorks();
        ASSERT_EQ(hint != nullptr, expected) << Dump() << foundSwap;
        if (!hint) {
            ++withoutMove;
            continue;
        }
        ++withMove;
        // The suggested swap itself works, and the two blocks are neighbours.
        GameBlock* mover = hint->moveBlock.get();
        GameBlock* centre = hint->centerBlock.get();
        ASSERT_TRUE(mover && centre);
        // The direction leads from the mover to the centre, the cell where the match will form;
        // the centre's own direction is the way back.
        EXPECT_EQ(mover->Tile()->GetConnectTileOrNull(hint->moveBlockDirection), centre->Tile());
        EXPECT_EQ(hint->centerBlockDirection, ReverseOf(hint->moveBlockDirection));
        EXPECT_TRUE(MatchesAfterSwap(mover, centre)) << Dump();
        // The centre block gives up its cell to the mover and is no part of the match, so a
        // pattern's list must leave it out.
        EXPECT_EQ(std::find_if(hint->blocks.begin(), hint->blocks.end(), [&](const auto& b) { return b == centre; }),
                  hint->blocks.end());
    }
    // Both answers were met often enough to mean something.
    EXPECT_GT(withMove, 20);
    // Both floors are needed: a search that always or never found a hint could otherwise agree
    // with the brute force on one-sided boards.
    EXPECT_GT(withoutMove, 20);
}

// Each board holds rival candidates, and the expected centre and mover show which one won.
// Together the cases give the order: a colour bomb with a line bomb, then X with X, then two
// rhombus bombs; and two line bombs or a special-making pattern above the colour bomb with a plain
// block, which in turn beats a plain match.
TEST_F(HintTest, CombinationsRankAboveOrBelowPatterns) {
    struct Case {
        const char* name;
        std::string text;
        ECombine combine;
        EItem item;
        std::string centre, mover;
    };
    const std::string colourBombPair = "@ 0,0 COLOR_BOMB\n";
    // The one plain move is in the last row: the block at (3, 6) goes left to (2, 6) and completes
    // columns 0 to 2. It stays on the board in the first four cases as a candidate that must lose.
    const std::string plainMatch = InertPicture({". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .",
                                                 ". . . . .", "p p . p ."});
    // The block at (0, 3) moves right to (1, 3) and joins (2, 3) and (3, 3) across with (1, 4) and
    // (1, 5) down, five blocks in an L.
    const std::string lShape = InertPicture({". . . . .", ". . . . .", ". . . . .", "r . r r .", ". r . . .",
                                             ". r . . .", ". . . . ."});
    const Case cases[] = {
        {"line bombs beat the colour bomb with a plain block",
         plainMatch + colourBombPair + "@ 1,2 HORIZONTAL p\n@ 2,2 VERTICAL p\n", ECombine::CROSS,
         static_cast<EItem>(0), "1,2", "2,2"},
        {"X with X ranks above two rhombus bombs found first",
         plainMatch + "@ 0,1 RHOMBUS p\n@ 1,1 RHOMBUS p\n@ 3,2 X p\n@ 3,3 X p\n", ECombine::X_X,
         static_cast<EItem>(0), "3,2", "3,3"},
        {"a colour bomb with a line bomb ranks above X with X",
         plainMatch + "@ 0,1 X p\n@ 1,1 X p\n@ 3,3 COLOR_BOMB\n@ 4,3 HORIZONTAL p\n", ECombine::RAINBOW_DIRECTION,
         static_cast<EItem>(0), "3,3", "4,3"},
        {"the colour bomb with a plain block beats a plain match", plainMatch + colourBombPair,
         ECombine::RAINBOW_NORMAL, static_cast<EItem>(0), "0,0", "1,0"},
        {"a special-making pattern beats the colour bomb with a plain block", lShape + colourBombPair,
         ECombine::NONE, EItem::RHOMBUS_BOMB, "1,3", "0,3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rebuild(c.text);
        const auto hint = Hint();
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(hint->combine, c.combine);
        EXPECT_EQ(hint->eItem, c.item);
        EXPECT_EQ(Where(hint->centerBlock.get()), c.centre);
        EXPECT_EQ(Where(hint->moveBlock.get()), c.mover);
        if (c.combine != ECombine::NONE) {
            // A combination uses up both swapped blocks, so here the centre is listed, and first,
            // unlike in a pattern.
            EXPECT_EQ(Listed(*hint), c.centre + " " + c.mover);
            EXPECT_EQ(hint->centerBlockDirection, ReverseOf(hint->moveBlockDirection));
        }
    }
}

// Fixes the ranking among patterns and the exact order of their listed blocks. Where two patterns
// compete, the weaker or equal one lies higher on the board, so a search that kept its first find
// would fail the first two cases, and one that let ties replace it would fail the last.
TEST_F(HintTest, PatternsMakingSpecialsBeatPlainMatches) {
    struct Case {
        const char* name;
        std::vector<std::string> picture;
        EItem item;
        std::string centre, mover, listed;
        EDirection moveDirection;
    };
    // The lists name blocks by their cells before the swap. In the line of five, the mover at (2,
    // 6) goes up to (2, 5): the list runs outward to the right (3, 5), (4, 5), then outward to the
    // left (1, 5), (0, 5), and ends with the mover. In the square the mover comes second.
    const Case cases[] = {
        {"a square beats a line of three found first",
         {"p p . p", ". . . .", ". r r .", ". . r .", ". r . ."},
         EItem::FISH, "1,3", "1,4", "2,3 1,4 1,2 2,2", EDirection::UP},
        {"a line of five beats an L found first",
         {". . . . .", "p . p p .", ". p . . .", ". p . . .", ". . . . .", "r r . r r", ". . r . ."},
         EItem::COLOR_BOMB, "2,5", "2,6", "3,5 4,5 1,5 0,5 2,6", EDirection::UP},
        {"the L alone makes a rhombus bomb",
         {". . . . .", "p . p p .", ". p . . .", ". p . . .", ". . . . ."},
         EItem::RHOMBUS_BOMB, "1,1", "0,1", "2,1 3,1 1,2 1,3 0,1", EDirection::RIGHT},
        {"four in a row across makes a vertical bomb",
         {"r . r r", ". r . ."},
         EItem::VERTICAL_BOMB, "1,0", "1,1", "2,0 3,0 0,0 1,1", EDirection::UP},
        {"four in a column makes a horizontal bomb",
         {"r .", ". r", "r .", "r ."},
         EItem::HORIZONTAL_BOMB, "0,1", "1,1", "0,2 0,3 0,0 1,1", EDirection::LEFT},
        {"only plain matches: the first found stays",
         {"p p . p", ". . . .", "r r . r"},
         EItem::NONE, "2,0", "3,0", "1,0 0,0 3,0", EDirection::LEFT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rebuild(InertPicture(c.picture));
        // The drawing itself must hold no finished match, or the case would not be about a swap.
        ASSERT_FALSE(Search());
        const auto hint = Hint();
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(hint->combine, ECombine::NONE);
        EXPECT_EQ(hint->eItem, c.item);
        EXPECT_EQ(Where(hint->centerBlock.get()), c.centre);
        EXPECT_EQ(Where(hint->moveBlock.get()), c.mover);
        EXPECT_EQ(hint->moveBlockDirection, c.moveDirection);
        EXPECT_EQ(hint->centerBlockDirection, ReverseOf(c.moveDirection));
        EXPECT_EQ(Listed(*hint), c.listed);
    }
}

TEST_F(HintTest, PlainMatchesTouchingMoreToBreakScoreHigher) {
    // Two plain moves, the first found in row 0. A breakable floor or a side-damaged cover next
    // to the later one makes it the better suggestion; a cover next to the first keeps it.
    data.blockData[EID::ICE].popProperty.SidePop = true;
    data.blockData[EID::JAM].popProperty.Break = false;  // so that only the jam term counts
    // Two equal moves: (3, 0) goes left to complete columns 0 to 2 of row 0, and (3, 3) does the
    // same in row 3. Row 0 is found first, so (3, 3) can win only with a strictly higher score.
    const std::string plain = InertPicture({"p p . p", ". . . .", ". . . .", "r r . r", ". . . ."});
    struct Case {
        const char* name;
        std::string objects;
        std::string mover;
    };
    // Equal gains cancel out: ICE at (1, 4) favours row 3, but a second one at (0, 1) brings row 0
    // level and the first find stays. Jam counts only while it lies under part of the line; under
    // all of (0, 3), (1, 3) and (2, 3) it no longer lifts row 3 above row 0.
    const Case cases[] = {
        {"equal scores", "", "3,0"},
        {"a breakable floor under the later one", "@ 0,3 GOLD\n", "3,3"},
        {"a side-damaged cover beside the later one", "@ 1,4 ICE\n", "3,3"},
        {"covers beside both", "@ 1,4 ICE\n@ 0,1 ICE\n", "3,0"},
        {"a jam floor under one of three listed blocks", "@ 0,3 JAM\n", "3,3"},
        {"jam floors under all three", "@ 0,3 JAM\n@ 1,3 JAM\n@ 2,3 JAM\n", "3,0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rebuild(plain + c.objects);
        const auto hint = Hint();
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(hint->eItem, EItem::NONE);
        EXPECT_EQ(Where(hint->moveBlock.get()), c.mover);
    }
}

TEST_F(HintTest, NothingOutsideTheWindowOrWithoutAMove) {
    Rebuild(InertPicture({". . . .", ". . . ."}));
    EXPECT_EQ(Hint(), nullptr);

    // Two sections across; the only move needs the red block in column 9.
    std::vector<std::string> rows(2);
    // Red stands in columns 6, 7 and 9, so the only move takes column 9 left to column 8. The
    // first window covers columns 0 to 8 and leaves the mover out.
    for (int x = 0; x < 18; ++x) {
        rows[0] += x ? " " : "";
        rows[0] += x == 6 || x == 7 || x == 9 ? "r" : ".";
        rows[1] += x ? " ." : ".";
    }
    Rebuild(InertPicture(rows));
    EXPECT_EQ(Hint(), nullptr);
    // One column further the window covers columns 1 to 9, and the same board now has its move.
    board->SetPreViewLeftTopTileMatrix({1, 0});
    const auto hint = Hint();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(Where(hint->moveBlock.get()), "9,0");

    // A jailed block cannot be dragged.
    board->SetPreViewLeftTopTileMatrix({0, 0});
    Rebuild(InertPicture({"r r . r", ". . . ."}) + "@ 3,0 JAIL\n");
    // Without the jail the block at (3, 0) would move left and complete the row, so only the jail
    // can account for the missing hint.
    EXPECT_EQ(Hint(), nullptr);
}

// Everything the hint tells, by the cells of its blocks and by the blocks themselves.
std::string Describe(const std::shared_ptr<HintInfo>& h) {
    // A missing hint gets a text of its own, so comparing two descriptions also compares whether
    // there is a hint at all.
    if (!h) return "no hint";
    std::string out = "item " + std::to_string(static_cast<int>(h->eItem)) + " combine " +
                      std::to_string(static_cast<int>(h->combine)) + " centre " + Where(h->centerBlock.get()) + " " +
                      std::to_string(static_cast<int>(h->centerBlockDirection)) + " mover " +
                      Where(h->moveBlock.get()) + " " + std::to_string(static_cast<int>(h->moveBlockDirection)) +
                      " blocks";
    for (const auto& b : h->blocks) out += " " + Where(b.get());
    return out;
}
// Compares the blocks by address. Cells are not enough on the seeded boards, where a block's cell
// field may name its neighbour's cell and two different blocks then read alike in Describe.
bool SameBlocks(const HintInfo& a, const HintInfo& b) {
    if (a.centerBlock.get() != b.centerBlock.get() || a.moveBlock.get() != b.moveBlock.get() ||
        a.blocks.size() != b.blocks.size())
        return false;
    // The sizes were found equal above, so one index serves both lists; the order counts as well.
    for (std::size_t i = 0; i < a.blocks.size(); ++i)
        if (a.blocks[i].get() != b.blocks[i].get()) return false;
    return true;
}

using HintRankingTest = hinttest::HintBoardTest;

// On boards where every kind of candidate turns up, ties are many and the registry's order is
// not the board's, the search gives the hint the walk of every block gives: the same kind,
// the same blocks in the same order.
TEST_F(HintRankingTest, SameHintAsTheWalkOfEveryBlockOnSeededBoards) {
    std::map<std::string, int> met;
    for (std::uint32_t seed = 1; seed <= 500; ++seed) {
        SCOPED_TRACE(seed);
        BuildSeeded(seed);
        // Each board is searched twice: first with blocks in motion and odd flags as dealt, then
        // after Settle.
        for (const bool settled : {false, true}) {
            if (settled) Settle();
            SCOPED_TRACE(settled ? "settled" : "as dealt");
            const auto want = searchref::ReferenceHintCheck(*blocks, board);
            const auto got = blocks->BlockManager::HintCheck();
            ASSERT_EQ(Describe(got), Describe(want)) << Dump();
            // Equal descriptions mean that want is null exactly when got is, so testing got covers
            // both.
            if (got) {
                ASSERT_TRUE(SameBlocks(*got, *want));
            }
            ++met[!got ? "none" : got->combine != ECombine::NONE ? "combination" : got->eItem != EItem::NONE ? "pattern" : "plain"];
        }
    }
    // Boards without a hint are counted too, but no number of them is required.
    for (const char* kind : {"combination", "pattern", "plain"}) EXPECT_GT(met[kind], 50) << kind;
}

// The search keeps its grid, whose masks follow the cells read again, from one search to the
// next: after each kind of change it gives the hint the walk of every block gives.
TEST_F(HintRankingTest, SameHintAsTheWalkAfterEveryKindOfChange) {
    using seededboard::Change;
    // Counts the steps whose answer differs from the one before. If the answers hardly moved, a
    // search that went on using an outdated grid could pass.
    int changed = 0;
    for (std::uint32_t seed = 1; seed <= 80; ++seed) {
        SCOPED_TRACE(seed);
        BuildSeeded(seed);
        if (seed % 2 == 0) Settle();
        // The changes draw from a generator of their own, with a seed other than the board's, so
        // they do not replay the numbers that dealt it.
        engine::SeededRandom rng(seed * 7919u);
        // This first search fills the kept grid before anything changes; without it the first step
        // would test a fresh read and not an update.
        std::string last = Describe(blocks->BlockManager::HintCheck());
        // Three rounds through the kinds of change, in the same order each time. The board is not
        // rebuilt between steps, so each kind also meets what the earlier ones left behind.
        for (int step = 0; step < 3 * static_cast<int>(Change::KINDS); ++step) {
            const auto change = static_cast<Change>(step % static_cast<int>(Change::KINDS));
            SCOPED_TRACE("step " + std::to_string(step) + ", change " + std::to_string(static_cast<int>(change)));
            seededboard::Make(change, *board, *blocks, rng);
            const auto want = searchref::ReferenceHintCheck(*blocks, board);
            const auto got = blocks->BlockManager::HintCheck();
            ASSERT_EQ(Describe(got), Describe(want)) << Dump();
            if (got) {
                ASSERT_TRUE(SameBlocks(*got, *want));
            }
            changed += Describe(got) != last;
            last = Describe(got);
        }
    }
    // The changes changed the answers often enough to mean something.
    EXPECT_GT(changed, 100);
}

}  // namespace
