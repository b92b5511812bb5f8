#include "_GamePlay/_Manager/HintMasks.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/_GamePlay/_Manager/HintBoardFixture.h"
#include "game/_GamePlay/_Manager/SearchReference.h"
#include "_GamePlay/_Manager/SearchGrid.h"

using namespace game;

namespace {

HintMasks::Kind KindOf(EItem item) {
    switch (item) {
        case EItem::COLOR_BOMB: return HintMasks::Kind::ColourBomb;
        case EItem::RHOMBUS_BOMB: return HintMasks::Kind::Rhombus;
        case EItem::VERTICAL_BOMB:
        case EItem::HORIZONTAL_BOMB: return HintMasks::Kind::Line;
        case EItem::FISH: return HintMasks::Kind::Fish;
        case EItem::NONE: return HintMasks::Kind::Plain;
        default: return HintMasks::Kind::None;
    }
}

using HintMasksTest = hinttest::HintBoardTest;

// For every usable block and direction, the masks name the kind of candidate the walk makes
// there (or none), and a plain match they call cold scores exactly the minimum.
TEST_F(HintMasksTest, EveryCellAndDirectionAnswersAsTheWalk) {
    std::map<HintMasks::Kind, int> met;
    int cold = 0, warm = 0, walls = 0, sections = 0;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(seed);
        BuildSeeded(seed);
        walls += !board->barricadesHorizontalObjs.empty() || !board->barricadesVerticalObjs.empty();
        sections += board->map99Matrix.x == 2;
        for (const bool settled : {false, true}) {
            if (settled) Settle();
            SCOPED_TRACE(settled ? "settled" : "as dealt");
            SearchGrid grid(true);
            grid.Read(*board, false);
            HintMasks masks;
            if (!masks.Build(grid, *board)) continue;
            std::map<std::pair<const GameBlock*, int>, searchref::ReferenceCandidate> made;
            for (const auto& c : searchref::ReferencePatternCandidates(*blocks, board)) made[{c.centre, c.direction}] = c;

            for (const auto& h : blocks->blockList) {
                const GameBlock* b = h.get();
                const int cell = b ? grid.IndexOf(b->Tile()) : -1;
                if (cell < 0 || grid[cell].normal != b || !grid[cell].swapAble) continue;
                for (EDirection d : kStraightDirections) {
                    const auto it = made.find({b, static_cast<int>(d)});
                    const HintMasks::Kind want =
                        it == made.end() ? HintMasks::Kind::None : KindOf(static_cast<EItem>(it->second.item));
                    ASSERT_EQ(masks.At(cell, d), want) << "cell " << cell << " direction " << static_cast<int>(d)
                                                        << "\n" << Dump();
                    ++met[want];
                    if (want != HintMasks::Kind::Plain) continue;
                    if (masks.Cold(cell, d)) {
                        EXPECT_EQ(it->second.score, 15) << "cell " << cell << " direction " << static_cast<int>(d);
                        ++cold;
                    } else {
                        ++warm;
                    }
                }
            }
        }
    }
    // Every kind, and both sorts of plain match, were met often enough to mean something.
    for (HintMasks::Kind k : {HintMasks::Kind::ColourBomb, HintMasks::Kind::Rhombus, HintMasks::Kind::Line,
                              HintMasks::Kind::Fish, HintMasks::Kind::Plain})
        EXPECT_GT(met[k], 50) << static_cast<int>(k);
    EXPECT_GT(cold, 200);
    EXPECT_GT(warm, 200);
    EXPECT_GT(walls, 100);
    EXPECT_GT(sections, 50);
}

// The plain match of the centre (2, 1) toward RIGHT, with the mover coming up from (2, 2): its
// blocks are scored at (3, 1), at the centre and at (1, 1). It is cold exactly when nothing
// there or beside can earn it more than the minimum.
TEST_F(HintMasksTest, APlainMatchIsColdOnlyWhereNothingScores) {
    struct Case {
        const char* name;
        std::string objects;
        bool cold;
    };
    const Case cases[] = {
        {"nothing near", "", true},
        {"a damaged cover beside a cell away from the match", "@ 0,3 ICE\n", true},
        {"a damaged cover beside the block ahead", "@ 3,0 ICE\n", false},
        {"a cover of the colour beside the centre", "@ 2,0 BANDAGE\n", false},
        {"a breakable floor under the centre", "@ 2,1 GOLD\n", false},
        {"a jam floor under the block behind", "@ 1,1 JAM\n", false},
        {"the block behind names another cell", "tile 1,1 1,0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        TakeSideDamage();
        const bool moved = c.objects.rfind("tile", 0) == 0;
        Build(boardtest::Picture({". . . . .", "r r . r .", ". . r . .", ". . . . ."}) + (moved ? "" : c.objects));
        if (moved) Cell(1, 1)->NormalBlock()->tile = Cell(1, 0);
        SearchGrid grid(true);
        grid.Read(*board, false);
        HintMasks masks;
        ASSERT_TRUE(masks.Build(grid, *board));
        const int centre = grid.IndexOf(Cell(2, 1));
        ASSERT_EQ(masks.At(centre, EDirection::RIGHT), HintMasks::Kind::Plain);
        EXPECT_EQ(masks.Cold(centre, EDirection::RIGHT), c.cold);
    }

    // On the window's edge the cell beside lies outside the grid and is asked through the link.
    for (const bool covered : {false, true}) {
        SCOPED_TRACE(covered ? "a damaged cover beyond the edge" : "nothing beyond the edge");
        TearDown();
        SetUp();
        TakeSideDamage();
        std::vector<std::string> rows(4, std::string(". . . . . . . . . . . . . . . . . ."));
        rows[1] = ". . r r . r . . . . . . . . . . . .";
        rows[2] = ". . . . r . . . . . . . . . . . . .";
        Build("order: 0 1\n" + boardtest::Picture(rows) + (covered ? "@ 2,1 ICE\n" : ""));
        board->SetPreViewLeftTopTileMatrix({3, 0});  // the block behind stands on its left edge
        SearchGrid grid(true);
        grid.Read(*board, false);
        HintMasks masks;
        ASSERT_TRUE(masks.Build(grid, *board));
        const int centre = grid.IndexOf(Cell(4, 1));
        ASSERT_EQ(masks.At(centre, EDirection::RIGHT), HintMasks::Kind::Plain);
        EXPECT_EQ(masks.Cold(centre, EDirection::RIGHT), !covered);
    }
}

}  // namespace
