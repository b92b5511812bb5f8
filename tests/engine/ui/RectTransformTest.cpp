/*
 * Checks how a RectTransform turns anchors, pivot, size and offset into a rectangle, first against
 * an explicit parent, then through a canvas with its scale and safe area, and last under a scaled
 * node. Y grows upwards, and a rectangle's x and y name its lower left corner. Nodes from
 * UiFactory sit at their parent's centre unless the test moves their anchors.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {
class RectTransformTest : public UiTest {};

void ExpectRect(const Rect& r, Rect want) {
    EXPECT_NEAR(r.x, want.x, 0.01f);
    EXPECT_NEAR(r.y, want.y, 0.01f);
    EXPECT_NEAR(r.width, want.width, 0.01f);
    EXPECT_NEAR(r.height, want.height, 0.01f);
}
}  // namespace

TEST_F(RectTransformTest, AnchorsPivotAndSizeWithinTheParent) {
    struct Case {
        const char* what;
        Vec2 aMin, aMax, pivot, size, offset;
        Rect want;  // in a parent at (100, 200) of 400 x 300
    };
    // For the centre point, the anchor is at x 100 + 0.5 * 400 = 300, and half the width of 100 to
    // its left gives 250. When the anchors are apart, the size is added to the span between them,
    // so -20 gives a width of 400 - 20 = 380.
    const Case cases[] = {
        {"centre point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {250, 325, 100, 50}},
        {"top-left corner, pivot there", {0, 1}, {0, 1}, {0, 1}, {100, 50}, {10, -10}, {110, 440, 100, 50}},
        {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}, {110, 220, 380, 260}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 60}, {0, 0}, {100, 200, 400, 60}},
        {"right pivot moved", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {80, 80}, {-5, 20}, {415, 330, 80, 80}},
    };
    GameObject* g = GameObject::Create("n");
    auto* rt = g->AddComponent<RectTransform>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rt->anchorMin = c.aMin;
        rt->anchorMax = c.aMax;
        rt->pivot = c.pivot;
        rt->sizeDelta = c.size;
        rt->SetAnchoredPosition(c.offset);
        ExpectRect(rt->LocalRect({100, 200, 400, 300}), c.want);
    }
}

TEST_F(RectTransformTest, TheCanvasFitsItsReferenceInsideTheSafeArea) {
    Screen::SetSize(540, 1200);                  // half the reference width, taller
    Screen::SetSafeArea({0, 100, 540, 1000});    // a notch strip at the top and bottom
    Canvas* canvas = UiFactory::MakeCanvas("c");
    // The height alone would allow 1000 / 1920, about 0.52; the smaller ratio wins, so the whole
    // reference fits.
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 0.5f);  // 1080 x 1920 into 540 x 1000: width decides
    ExpectRect(canvas->ScreenRect(), {0, 100, 540, 1000});
    RectTransform* top = UiFactory::Node(canvas->gameObject(), "top", {200, 100});
    top->anchorMin = top->anchorMax = top->pivot = {0.5f, 1};
    // At scale 0.5 the node is 100 x 50 pixels; its top edge is at 100 + 1000 = 1100, so it starts
    // at 1050.
    ExpectRect(*top->ScreenRect(), {220, 1050, 100, 50});  // hangs from the safe area's top
}

TEST_F(RectTransformTest, ScaleShrinksTheNodeAndItsChildrenAboutItsPivot) {
    Canvas* canvas = UiFactory::MakeCanvas("c");
    RectTransform* panel = UiFactory::Node(canvas->gameObject(), "panel", {400, 200});
    RectTransform* corner = UiFactory::Node(panel->gameObject(), "corner", {40, 40});
    corner->anchorMin = corner->anchorMax = corner->pivot = {1, 1};
    panel->gameObject()->SetLocalScale({0.5f, 0.5f, 1});
    ExpectRect(*panel->ScreenRect(), {440, 910, 200, 100});
    // The halved panel ends at (640, 1010), and the corner node, now 20 pixels wide, hangs from
    // that point.
    ExpectRect(*corner->ScreenRect(), {620, 990, 20, 20});
}

TEST_F(RectTransformTest, ANodeUnderNoCanvasHasNoPlaceOnScreen) {
    auto* rt = GameObject::Create("loose")->AddComponent<RectTransform>();
    EXPECT_FALSE(rt->ScreenRect().has_value());
    EXPECT_EQ(rt->RectSize(), (Vec2{0, 0}));
}
