/*
 * Runs a pooled lightning bolt between two blocks of a small board and checks it frame by frame.
 * The bolt grows toward its target for the given time, changes the target's ID, shrinks in width,
 * then ends by lowering the source's counter and deactivating its object.
 */
#include "_GamePlay/LightningLine.h"

#include <gtest/gtest.h>

#include "_GamePlay/GameTile.h"
#include "_GamePlay/_GameBlock/GameBlock.h"
#include "game/_GamePlay/BoardFixture.h"

using namespace game;
using boardtest::BoardTest;

namespace {

class LightningLineTest : public BoardTest {
protected:
    // Returns null if the pool gives no object or the object lacks the component, so callers
    // assert on the result before using it.
    LightningLine* Bolt(GameBlock* source, GameBlock* target, float seconds) {
        engine::GameObject* obj = pool->GetObjectForType("Rainbow_LineRenderer", false);
        auto* line = obj ? obj->GetComponent<LightningLine>() : nullptr;
        if (!line) return nullptr;
        line->SetBossBlock(source, target, EID::VERTICAL);
        line->RendererSetting(source->gameObject(), target->gameObject(), seconds);
        return line;
    }
};

TEST_F(LightningLineTest, GrowsTowardAMovingTargetConvertsItAndEndsOnce) {
    Build("colours: r\n. . . .\n");
    GameBlock* source = Cell(0, 0)->NormalBlock();
    GameBlock* target = Cell(3, 0)->NormalBlock();
    source->RainbowLightningCount = 2;  // a second report would show as 0
    LightningLine* line = Bolt(source, target, 0.25f);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->mLineRenderer->GetPosition(1), source->gameObject()->position());
    rt().RunFrames(4);
    // The target moves: point 1 aims at where it is now.
    target->gameObject()->SetPosition({5, 5, 0});
    rt().RunFrames(2);
    const engine::Vec3 start = source->gameObject()->position();
    const engine::Vec3 p1 = line->mLineRenderer->GetPosition(1);
    const engine::Vec3 dir = p1 - start, want = engine::Vec3{5, 5, 0} - start;
    // The 2D cross product is zero when both vectors lie on one line. Length is left out because
    // the bolt is still growing, at frame 6 of 16.
    EXPECT_NEAR(dir.x * want.y - dir.y * want.x, 0.0f, 1e-3f);
    EXPECT_EQ(target->ID(), EID::NORMAL);
    // Growth ends after 0.25 s (16 frames); then the target changes.
    rt().RunFrames(12);
    // 4 + 2 + 12 = 18 frames have run, two past the end of growth. Either direction is accepted.
    EXPECT_TRUE(target->ID() == EID::HORIZONTAL || target->ID() == EID::VERTICAL);
    // Shrink: 0.05 a frame; the end comes in the frame after the width first reads 0 or less.
    int guard = 0;
    // The guard ends the loop after 20 frames if the width never reaches 0; at 0.05 a frame that
    // covers a starting width of up to about 1.
    while (line->mLineRenderer->endWidth > 0 && guard++ < 20) {
        EXPECT_FALSE(line->IsEnded());
        rt().RunFrames(1);
    }
    EXPECT_FALSE(line->IsEnded());
    EXPECT_EQ(source->RainbowLightningCount, 2);
    rt().RunFrames(1);
    EXPECT_TRUE(line->IsEnded());
    EXPECT_EQ(source->RainbowLightningCount, 1);
    EXPECT_FALSE(line->gameObject()->activeSelf());
    rt().RunFrames(10);
    // Still 1 after ten more frames: an ended bolt does not report to its source again.
    EXPECT_EQ(source->RainbowLightningCount, 1);
}

TEST_F(LightningLineTest, TheColoursRunAlongTheLine) {
    Build("colours: r\n. .\n");
    LightningLine* line = Bolt(Cell(0, 0)->NormalBlock(), Cell(1, 0)->NormalBlock(), 0.4f);
    ASSERT_NE(line, nullptr);
    const float first = line->mLineRenderer->colorKeys[0].time;  // 0
    rt().RunFrames(1);
    // A key's time falls by 0.1 a frame and wraps round by 1 when it drops below 0: 0 - 0.1 + 1 =
    // 0.9.
    EXPECT_NEAR(line->mLineRenderer->colorKeys[0].time, first - 0.1f + 1.0f, 1e-5f);
    EXPECT_NEAR(line->mLineRenderer->colorKeys[1].time, 0.23f, 1e-5f);
}

}  // namespace
