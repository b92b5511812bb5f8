#include "_GamePlay/_GameBlock/MarkedBlocks.h"

#include <gtest/gtest.h>

#include <functional>

#include "_GamePlay/_GameBlock/GameBlock.h"
#include "game/_GamePlay/BoardFixture.h"

using namespace game;

namespace {

class MarkedBlocksTest : public boardtest::BoardTest {};

// The end of a pop step skips its walk over the registry only when no piece has a mark up:
// every way a mark comes up must be seen, again after an earlier step found the piece clear,
// and a piece outside the registry keeps its marks.
TEST_F(MarkedBlocksTest, TheEndOfAStepSeesEveryRaisedMark) {
    Build(".r .g .b");
    GameBlock* a = Cell(0, 0)->NormalBlock();
    GameBlock* b = Cell(1, 0)->NormalBlock();
    GameBlock* loose = Cell(2, 0)->NormalBlock();
    blocks->RemoveBlockFromList(loose);
    const struct {
        const char* name;
        std::function<void()> raise;
    } cases[] = {
        {"a blast mark", [&] { a->IsBombed = true; }},
        {"a master mark", [&] { b->isMasterBlock = true; }},
        {"both, lowered and raised again",
         [&] {
             a->IsBombed = a->isMasterBlock = true;
             a->IsBombed = false;
         }},
        {"a mark of a piece outside the registry, then one of the registry's",
         [&] {
             loose->IsBombed = true;
             blocks->EndBombStep();
             b->IsBombed = true;
         }},
    };
    for (int round = 0; round < 2; ++round) {  // the second round finds the pieces unlisted again
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            c.raise();
            blocks->EndBombStep();
            EXPECT_FALSE(a->IsBombed || a->isMasterBlock || b->IsBombed || b->isMasterBlock);
        }
    }
    EXPECT_TRUE(loose->IsBombed) << "not in the registry";
    loose->IsBombed = false;
    blocks->EndBombStep();
    EXPECT_EQ(MarkedBlocks::Size(), 0u) << "nothing left with a mark up";
}

}  // namespace
