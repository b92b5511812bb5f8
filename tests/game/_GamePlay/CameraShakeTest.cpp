/*
 * Shakes a board object and follows its local position frame by frame. Each test steps the
 * runtime, measures how far the board is from its rest position (1, 2, 0), and expects it back
 * there exactly when the shake is over. The shaking component sits on another object, so it
 * reaches the board only through SetObject.
 */
#include "_GamePlay/CameraShake.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/EngineFixture.h"
#include "engine/GameObject.h"

using namespace game;

namespace {

class CameraShakeTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // At 60 frames a second a shake of 0.3 s takes 18 frames, the count the first test
        // expects.
        rt().SetFrameDelta(1.0f / 60.0f);
        board = engine::GameObject::Create("Board");
        board->SetLocalPosition({1, 2, 0});
        shake = engine::GameObject::Create("Managers")->AddComponent<CameraShake>();
        shake->SetObject(board);
    }
    // The larger of the two axis distances, because the strength limits x and y separately; a
    // diagonal distance could exceed it.
    float Offset() const {
        const engine::Vec3 p = board->localPosition();
        return std::max(std::fabs(p.x - 1), std::fabs(p.y - 2));
    }
    engine::GameObject* board = nullptr;
    CameraShake* shake = nullptr;
};

TEST_F(CameraShakeTest, ADoubleBombShakeLasts18FramesDecayingAndEndsAtRest) {
    shake->Shaking(0.3f, 0.15f);
    int moved = 0;
    for (int frame = 0; frame < 30; ++frame) {
        rt().Step();
        const float off = Offset();
        // The k-th shaken frame stays within the strength decayed k - 1 times.
        if (off > 0) {
            // With moved still counting the earlier frames, the limits run 0.15, 0.135, 0.1215 and
            // so on. The small addend absorbs float rounding.
            EXPECT_LE(off, 0.15f * std::pow(0.9f, static_cast<float>(moved)) + 1e-5f) << frame;
        }
        if (off > 0) ++moved;
    }
    EXPECT_EQ(moved, 18);
    EXPECT_EQ(board->localPosition(), (engine::Vec3{1, 2, 0}));
    EXPECT_FALSE(shake->IsShaking());
}

TEST_F(CameraShakeTest, ANewShakeReplacesTheRunningOne) {
    shake->Shaking(5, 1);
    rt().RunFrames(5);
    EXPECT_GT(Offset(), 0);
    // Shaking takes the new, smaller values even though the running shake is longer and stronger.
    // Its 0.1 s are about 6 frames, so ten frames are enough to come to rest.
    shake->Shaking(0.1f, 0.01f);
    for (int frame = 0; frame < 10; ++frame) {
        rt().Step();
        EXPECT_LE(Offset(), 0.01f + 1e-5f);
    }
    EXPECT_EQ(board->localPosition(), (engine::Vec3{1, 2, 0}));
}

// Unlike Shaking, these setters ignore a smaller value: 2 followed by 1 stays 2.
TEST_F(CameraShakeTest, TimeAndStrengthKeepTheLargerValue) {
    shake->SetTime(2);
    shake->SetTime(1);
    EXPECT_EQ(shake->_time, 2);
    shake->SetStrong(0.1f);
    shake->SetStrong(0.3f);
    EXPECT_FLOAT_EQ(shake->_strong, 0.3f);
}

TEST_F(CameraShakeTest, WithoutAnObjectNothingShakes) {
    shake->SetObject(nullptr);
    shake->Shaking(0.3f, 0.15f);
    rt().RunFrames(5);
    EXPECT_FALSE(shake->IsShaking());
    EXPECT_EQ(board->localPosition(), (engine::Vec3{1, 2, 0}));
}

}  // namespace
