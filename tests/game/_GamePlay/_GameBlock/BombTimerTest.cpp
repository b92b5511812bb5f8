/*
 * Checks the countdown of the ice and lava time bombs: when a move counts, when a covering block
 * stops it, and how the counter is drawn under a highlight. The fixture registers the block data
 * these boards use and records sound clips, then each test builds a board and calls CountDown on a
 * bomb directly. The moves left live in the bomb's etc field, and the timer's text shows them.
 */
#include "_GamePlay/_GameBlock/BombTimer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "_GamePlay/BoardSound.h"
#include "_GamePlay/GameTile.h"
#include "_GamePlay/_GameBlock/GameBlock.h"
#include "game/_GamePlay/BoardFixture.h"

using namespace game;
using boardtest::BoardTest;

namespace {

class BombTimerTest : public BoardTest {
protected:
    // The base set-up runs first, and the block entries are in place before a test calls Build.
    // The sound player captures this fixture and appends to clips.
    void SetUp() override {
        BoardTest::SetUp();
        BlockProperty p;
        p.depth = EDepth::NORMAL;
        p.popProperty.BombPop = p.popProperty.Break = true;
        data.blockData[EID::TIMEBOMB_ICE] = p;
        data.blockData[EID::TIMEBOMB_LAVA] = p;
        BlockProperty top;
        top.depth = EDepth::TOP;
        data.blockData[EID::INVISIBLE_BOX] = top;
        BoardSound::SetPlayer([this](std::string_view clip) { clips.emplace_back(clip); });
    }
    GameBlock* Bomb(int x, int y) const { return Cell(x, y)->NormalBlock(); }
    // The timer sits on a direct child of the bomb's object, so only one level is searched; null
    // means no child carries one.
    static BombTimer* TimerOf(GameBlock* b) {
        for (int i = 0; i < b->gameObject()->childCount(); ++i)
            if (auto* t = b->gameObject()->GetChild(i)->GetComponent<BombTimer>()) return t;
        return nullptr;
    }
    std::vector<std::string> clips;
};

TEST_F(BombTimerTest, CountsOncePerMoveAndWarnsFromFive) {
    Build("colours: r g b\n. . .\n. . .\n@ 1,0 TIMEBOMB_ICE r 1 7\n");
    GameBlock* bomb = Bomb(1, 0);
    ASSERT_NE(bomb, nullptr);
    BombTimer* timer = TimerOf(bomb);
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->BombObj.get(), bomb->gameObject());
    EXPECT_EQ(timer->TurnText->text, "7");
    EXPECT_EQ(BombTimer::CountDown(*bomb), BombTimer::Step::Counted);
    EXPECT_EQ(timer->TurnText->text, "6");
    EXPECT_TRUE(clips.empty());
    EXPECT_EQ(BombTimer::CountDown(*bomb), BombTimer::Step::Counted);
    EXPECT_EQ(timer->TurnText->text, "5");
    // The step from 7 to 6 was silent, and reaching 5 plays the first warning.
    EXPECT_EQ(clips, std::vector<std::string>{"TimeBombNoTime"});
    // Skips ahead to the end of the count. From 2 a call still counts down to 1; at 1 the next
    // call answers GoOff and leaves etc at 1, so the count never shows 0 here.
    bomb->etc = 2;
    EXPECT_EQ(BombTimer::CountDown(*bomb), BombTimer::Step::Counted);
    EXPECT_EQ(bomb->etc, 1);
    EXPECT_EQ(BombTimer::CountDown(*bomb), BombTimer::Step::GoOff);
    EXPECT_EQ(bomb->etc, 1);
}

TEST_F(BombTimerTest, AJailHoldsBothBombsAndAnInvisibleBoxOnlyTheIceBomb) {
    Build("colours: r g b\n. . .\n. . .\n"
          "@ 0,0 TIMEBOMB_ICE r 1 7\n@ 0,0 JAIL\n@ 1,0 TIMEBOMB_LAVA r 1 7\n@ 1,0 JAIL\n"
          "@ 0,1 TIMEBOMB_ICE r 1 7\n@ 0,1 INVISIBLE_BOX\n@ 1,1 TIMEBOMB_LAVA r 1 7\n@ 1,1 INVISIBLE_BOX\n");
    // The two bombs differ only under INVISIBLE_BOX: it holds the ice bomb, while the lava bomb
    // keeps counting.
    const std::pair<Vector2Int, BombTimer::Step> cases[] = {{{0, 0}, BombTimer::Step::Held},
                                                             {{1, 0}, BombTimer::Step::Held},
                                                             {{0, 1}, BombTimer::Step::Held},
                                                             {{1, 1}, BombTimer::Step::Counted}};
    for (const auto& [at, step] : cases) {
        GameBlock* bomb = Bomb(at.x, at.y);
        ASSERT_NE(bomb, nullptr);
        // Proves the cover was really built; without it, the lava bomb's Counted would also pass
        // on a bare cell.
        ASSERT_NE(Cell(at.x, at.y)->GetTopBlockOrNull(), nullptr);
        EXPECT_EQ(BombTimer::CountDown(*bomb), step) << at.x << "," << at.y;
    }
}

TEST_F(BombTimerTest, TheIceBombsCounterIsLitWithIt) {
    Build("colours: r g b\n. . .\n@ 0,0 TIMEBOMB_ICE r 1 7\n@ 1,0 TIMEBOMB_LAVA r 1 7\n");
    Bomb(0, 0)->SetHighlight(true);
    Bomb(1, 0)->SetHighlight(true);
    // The highlight lifts the ice counter by 1000, from 402 to 1402, and its outline carries the
    // same offset. The lava counter stays at 402 though its bomb is highlighted too.
    EXPECT_EQ(TimerOf(Bomb(0, 0))->meshRenderer->sortingOrder, 1402);
    EXPECT_EQ(TimerOf(Bomb(0, 0))->Outline->correctionValue, 1000);
    EXPECT_EQ(TimerOf(Bomb(1, 0))->meshRenderer->sortingOrder, 402);
    Bomb(0, 0)->SetHighlight(false);
    EXPECT_EQ(TimerOf(Bomb(0, 0))->meshRenderer->sortingOrder, 402);
}

}  // namespace
