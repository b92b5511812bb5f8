/*
 * Checks the camera's mapping between world points and screen pixels, and which camera counts as
 * the main one. The mapping depends on the screen size as well as the camera's position and
 * viewport, so the screen is reset before and after each test.
 */
#include "engine/Camera.h"

#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"

using namespace engine;

namespace {
class CameraTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::Reset();
    }
    void TearDown() override {
        Screen::Reset();
        EngineTest::TearDown();
    }
};
void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}
}  // namespace

TEST_F(CameraTest, MapsWorldToPixelsAndBackInsideItsViewport) {
    GameObject* g = GameObject::Create(Camera::kMainName);
    g->SetPosition({2, 3, -10});
    Camera* cam = g->AddComponent<Camera>();
    // 1080x1920, size 5: 10 world units over 1920 pixels, 5.625 over 1080.
    ExpectNear(cam->WorldToScreenPoint({2, 3, 0}), {540, 960, 10});
    // The top right corner: half of 5.625 is 2.8125 to the right and 5 up. The z result is the
    // distance from the camera, 1 - (-10) = 11.
    ExpectNear(cam->WorldToScreenPoint({2 + 2.8125f, 3 + 5, 1}), {1080, 1920, 11});
    ExpectNear(cam->ScreenToWorldPoint({0, 0, 10}), {2 - 2.8125f, -2, 0});

    cam->rect = {0.5f, 0.25f, 0.5f, 0.5f};  // pixels (540, 480) size 540x960
    EXPECT_EQ(cam->pixelRect(), (Rect{540, 480, 540, 960}));
    // The camera's own x and y land in the middle of the viewport: 540 + 270 = 810 and 480 + 480 =
    // 960.
    ExpectNear(cam->WorldToScreenPoint({2, 3, 0}), {810, 960, 10});
    // The depth in z makes the way back possible. The points need not be in view: x = 100 is far
    // outside.
    for (Vec3 p : {Vec3{0, 0, 0}, Vec3{-7.5f, 12.25f, 4}, Vec3{100, -3, 0}})
        ExpectNear(cam->ScreenToWorldPoint(cam->WorldToScreenPoint(p)), p);

    cam->rect = {0, 0, 0, 0};  // a degenerate viewport answers finite points
    Vec3 s = cam->WorldToScreenPoint({1, 1, 1});
    EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y));
}

TEST_F(CameraTest, MainIsTheEnabledCameraOnTheMainCameraObject) {
    EXPECT_EQ(Camera::main(), nullptr);
    GameObject::Create("UI Camera")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), nullptr);
    GameObject* g = GameObject::Create(Camera::kMainName);
    Camera* cam = g->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), cam);
    cam->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    cam->SetEnabled(true);
    // The camera was enabled again first, so only the inactive object can explain the null result.
    g->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}
