/*
 * Sends a rainbow bolt from a colour bomb to a block and follows it frame by frame. The bolt's end
 * closes in on the target, isArrived rises and the target changes its kind, and a moment later
 * isClear rises and the bomb's RainbowLightningCount goes down. That count is shared between bomb
 * and bolt, so a bolt has to lower it once, even when its target is gone.
 */
#include "_GamePlay/RainbowLineController.h"

#include <gtest/gtest.h>

#include <cmath>

#include "_GamePlay/GameTile.h"
#include "engine/Templates.h"
#include "game/_GamePlay/BoardFixture.h"

using namespace game;
using boardtest::BoardTest;

namespace {

class RainbowLineControllerTest : public BoardTest {
protected:
    // A bolt from the colour bomb at (0,0) to the block at (4,0), four cells away.
    RainbowLineController* Bolt() {
        Build("._ .r .r .r .r\n@ 0,0 COLOR_BOMB");
        bomb = Cell(0, 0)->NormalBlock();
        target = Cell(4, 0)->NormalBlock();
        engine::GameObject* obj = engine::Templates::Instantiate("RainbowLineRenderers", bomb->gameObject());
        auto* line = obj->GetComponent<RainbowLineController>();
        // Raised by hand before the bolt starts, since the bolt only takes its own share off again
        // when it finishes.
        bomb->RainbowLightningCount = 1;
        line->Init(bomb, EID::RHOMBUS);
        line->SetTarget(target->gameObject(), target);
        return line;
    }
    // Measured in the board plane; a difference in z does not count.
    static float Gap(const RainbowLineController* line, engine::Vec3 to) {
        const engine::Vec3 d = to - line->endObject->position();
        return std::sqrt(d.x * d.x + d.y * d.y);
    }
    GameBlock* bomb = nullptr;
    GameBlock* target = nullptr;
};

TEST_F(RainbowLineControllerTest, TheBoltClosesInArrivesAndFinishesAMomentLater) {
    RainbowLineController* line = Bolt();
    const engine::Vec3 at = target->gameObject()->position();
    float gap = Gap(line, at);
    // Four cells of 0.8 each.
    EXPECT_NEAR(gap, 3.2f, 1e-4f);
    int steps = 0;
    while (!line->isArrived && steps < 200) {
        rt().Step();
        ++steps;
        const float now = Gap(line, at);
        EXPECT_LT(now, gap);
        gap = now;
    }
    // Each step closes 2 x 1/64 of the gap: 3.2 x (31/32)^n drops below sqrt(0.5) at n = 48.
    EXPECT_EQ(steps, 48);
    EXPECT_EQ(target->ID(), EID::RHOMBUS);
    EXPECT_FALSE(line->isClear);
    rt().RunFrames(6);  // 0.094 s: still shown
    EXPECT_FALSE(line->isClear);
    EXPECT_EQ(bomb->RainbowLightningCount, 1);
    // The seventh frame after arrival, at 7/64 s or about 0.109 s, ends the display.
    rt().Step();
    EXPECT_TRUE(line->isClear);
    EXPECT_EQ(bomb->RainbowLightningCount, 0);
    EXPECT_FALSE(line->whiteLine->activeSelf());
    EXPECT_FALSE(line->colorLine->activeSelf());
    rt().RunFrames(10);
    EXPECT_EQ(bomb->RainbowLightningCount, 0);  // a finished bolt does nothing more
}

TEST_F(RainbowLineControllerTest, ABoltWhoseTargetWentAwayStillFinishes) {
    RainbowLineController* line = Bolt();
    // The block leaves its cell's stack before it is cleared and destroyed, so the board keeps no
    // entry for it. Without a finish the bomb's count would stay at 1.
    Cell(4, 0)->RemoveBlock(target);
    target->Clear();
    engine::GameObject::Destroy(target->gameObject());
    ASSERT_TRUE(rt().RunUntil([&] { return line->isClear; }, 200));
    EXPECT_EQ(bomb->RainbowLightningCount, 0);
}

}  // namespace
