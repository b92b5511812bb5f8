/*
 * Calls one canvas overrider directly with a root order and checks the anchors and sorting order
 * it writes, first as a safe canvas and then with that flag off.
 */
#include "SafeAreaController/Core/CanvasPropertyOverrider.h"

#include <gtest/gtest.h>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "game/SafeAreaController/Core/SafeAreaFixture.h"

using namespace engine;
using namespace game;

TEST_F(SafeAreaTest, SafeCanvasTakesTheSafeAnchorsAndTheRootOrder) {
    GameObject* g = GameObject::Create("Canvas");
    auto* canvas = g->AddComponent<Canvas>();
    auto* over = g->AddComponent<CanvasPropertyOverrider>();
    over->additionalSortingOrder = 3;
    over->UpdateCanvasProperty(10);
    EXPECT_FLOAT_EQ(canvas->anchorMin.x, 0);
    // The 96 pixel bottom margin over the 2400 pixel height gives 0.04, and the top edge at 96 +
    // 2208 = 2304 gives 0.96.
    EXPECT_FLOAT_EQ(canvas->anchorMin.y, 0.04f);
    EXPECT_FLOAT_EQ(canvas->anchorMax.x, 1);
    EXPECT_FLOAT_EQ(canvas->anchorMax.y, 0.96f);
    EXPECT_EQ(canvas->sortingOrder, 13);

    // Not a safe canvas: anchors stay, the order is still set.
    canvas->anchorMin = {0.1f, 0.2f};
    over->isSafeCanvas = false;
    over->UpdateCanvasProperty(-5);
    EXPECT_FLOAT_EQ(canvas->anchorMin.y, 0.2f);
    // The root order may be negative: -5 + 3 = -2.
    EXPECT_EQ(canvas->sortingOrder, -2);

    // Without a canvas there is nothing to fit.
    GameObject::Create("bare")->AddComponent<CanvasPropertyOverrider>()->UpdateCanvasProperty(1);
}
