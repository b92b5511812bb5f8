/*
 * Checks how the camera's size is fitted to the screen's shape and how the camera glides between
 * positions. The fit is tested first as a plain function of the aspect ratio, then through a
 * camera whose component starts on the first frame. A glide is followed through the static
 * IsMoving flag and the end callback, which must agree on when it is over.
 */
#include "_GamePlay/CameraWork.h"

#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"

using namespace game;

namespace {

TEST(CameraWork, FitsTheBoardWidthOnNarrowScreens) {
    // Below the threshold of about 0.5622 the size grows so that the visible width stays the same:
    // 0.5622 / 0.4615 * 6.67 is about 8.13.
    const std::pair<float, float> cases[] = {
        {9.0f / 16.0f, 6.67f},                      // the base shape
        {375.0f / 667.0f, 6.67f},                   // exactly the threshold
        {3.0f / 4.0f, 6.67f},                       // wider: no change
        {9.0f / 19.5f, 0.5622189f * 19.5f / 9 * 6.67f},  // about 8.13
        {0, 6.67f},                                 // no screen: the base size
    };
    for (const auto& [aspect, size] : cases) EXPECT_NEAR(CameraWork::FitSize(aspect), size, 1e-3f) << aspect;
    EXPECT_NEAR(CameraWork::FitSize(9.0f / 19.5f), 8.13f, 0.01f);
}

class CameraWorkTest : public EngineTest {
protected:
    // Screen size and IsMoving are static state, so both are put back for the tests that follow.
    void TearDown() override {
        engine::Screen::Reset();
        CameraWork::IsMoving = false;
        EngineTest::TearDown();
    }
};

TEST_F(CameraWorkTest, StartFitsTheCameraToTheScreen) {
    engine::Screen::SetSize(900, 1950);
    engine::GameObject* g = engine::GameObject::Create(engine::Camera::kMainName);
    auto* camera = g->AddComponent<engine::Camera>();
    g->AddComponent<CameraWork>();
    rt().Step();
    EXPECT_NEAR(camera->orthographicSize, 8.13f, 0.01f);
}

TEST_F(CameraWorkTest, AGlideHoldsIsMovingAndEndsOnceAtItsDestination) {
    engine::GameObject* g = engine::GameObject::Create(engine::Camera::kMainName);
    auto* work = g->AddComponent<CameraWork>();
    int ends = 0;
    work->onMoveEnd = [&] {
        // The flag is already down when the callback runs, so a listener may treat the camera as
        // at rest.
        EXPECT_FALSE(CameraWork::IsMoving);
        ++ends;
    };
    work->SetPosition(1, 1);
    // SetPosition leaves z at 0 here, while the glide below ends at z = -10.
    EXPECT_EQ(g->localPosition(), (engine::Vec3{1, 1, 0}));
    work->Move(4, -3, 1);
    EXPECT_TRUE(CameraWork::IsMoving);
    // 60 frames are 0.9375 s of the one-second glide; the 6 after them bring it to about 1.03 s.
    rt().RunFrames(60);  // 1/64 s frames: not yet a second
    EXPECT_TRUE(CameraWork::IsMoving);
    rt().RunFrames(6);
    EXPECT_FALSE(CameraWork::IsMoving);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(g->localPosition(), (engine::Vec3{4, -3, -10}));
}

}  // namespace
