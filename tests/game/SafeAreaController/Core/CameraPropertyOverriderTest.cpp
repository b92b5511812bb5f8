/*
 * Checks the viewport that CameraPropertyOverrider gives its camera for each combination of the
 * safe-area and full-size flags, and that a missing camera is tolerated. The camera's own viewport
 * is set before the first update, because the result can depend on it.
 */
#include "SafeAreaController/Core/CameraPropertyOverrider.h"

#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "game/SafeAreaController/Core/SafeAreaFixture.h"

using namespace engine;
using namespace game;

namespace {
void ExpectRect(Rect a, Rect b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.width, b.width, 1e-5f);
    EXPECT_NEAR(a.height, b.height, 1e-5f);
}
}  // namespace

TEST_F(SafeAreaTest, CameraViewportBySafeAndFullSizeFlags) {
    struct Case {
        bool safe, fullSize;
        Rect expected;
    };
    const Rect designed{0.5f, 0, 0.5f, 1};  // the right half of the screen
    // In the last case the designed rectangle is scaled into the safe one: y is 0.04 + 0 * 0.92 =
    // 0.04 and the height is 1 * 0.92.
    const Case cases[] = {
        {false, true, {0, 0, 1, 1}},           // whole screen
        {false, false, designed},              // its own viewport, unchanged
        {true, true, {0, 0.04f, 1, 0.92f}},    // the safe rectangle
        {true, false, {0.5f, 0.04f, 0.5f, 0.92f}},  // its own viewport inside the safe rectangle
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.safe) + std::to_string(c.fullSize));
        GameObject* g = GameObject::Create("cam");
        Camera* cam = g->AddComponent<Camera>();
        cam->rect = designed;
        auto* over = g->AddComponent<CameraPropertyOverrider>();
        over->isSafeAreaCamera = c.safe;
        over->useFullSize = c.fullSize;
        over->UpdateCameraProperty();
        EXPECT_EQ(over->myCamera.get(), cam);
        ExpectRect(cam->rect, c.expected);
        // Applying again, as an every-frame controller does, gives the same viewport.
        over->UpdateCameraProperty();
        // Each pass must start from the designed viewport, not from its own result; otherwise the
        // height would shrink from 0.92 to 0.92 * 0.92 = 0.8464.
        over->UpdateCameraProperty();
        ExpectRect(cam->rect, c.expected);
    }
}

TEST_F(SafeAreaTest, CameraOverriderWithoutACameraDoesNothing) {
    auto* over = GameObject::Create("nocam")->AddComponent<CameraPropertyOverrider>();
    over->UpdateCameraProperty();
    // The update looked for a camera on its own object, found none and left the reference unset.
    EXPECT_FALSE(over->myCamera);
}
