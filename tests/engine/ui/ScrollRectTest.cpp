/*
 * Covers scrolling from code and by dragging, comparing the normalized position, where 1 is the
 * top and 0 the bottom, with the content's anchored offset, which grows as the list scrolls down.
 * Make builds a list 800 high over content 2000 high, which leaves 1200 units of travel. It also
 * records the vertical part of each change event in values.
 */
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {
class ScrollRectTest : public UiTest {
protected:
    ScrollRect* Make(ScrollRect::MovementType type) {
        Canvas* canvas = UiFactory::MakeCanvas("c");
        ScrollRect* sr = UiFactory::MakeScrollView(canvas->gameObject(), "List", {600, 800}, {600, 2000});
        sr->movementType = type;
        sr->onValueChanged.AddListener([this](Vec2 p) { values.push_back(p.y); });
        return sr;
    }
    std::vector<float> values;
};
}  // namespace

TEST_F(ScrollRectTest, ThePositionSetFromCodeMovesTheContentAndIsReadBack) {
    ScrollRect* sr = Make(ScrollRect::MovementType::Clamped);
    EXPECT_NEAR(sr->verticalNormalizedPosition(), 1, 1e-4f);  // starts at the top
    struct Case {
        float set, want, offset;
    };
    // Position p gives the offset (1 - p) * 1200, so 0.5 gives 600; values outside 0 to 1 are
    // clamped, so -2 acts as 0 and 7 as 1.
    for (const Case& c : {Case{0, 0, 1200}, Case{0.5f, 0.5f, 600}, Case{1, 1, 0}, Case{-2, 0, 1200}, Case{7, 1, 0}}) {
        sr->SetVerticalNormalizedPosition(c.set);
        EXPECT_NEAR(sr->verticalNormalizedPosition(), c.want, 1e-4f) << c.set;
        EXPECT_NEAR(sr->content->anchoredPosition().y, c.offset, 0.01f) << c.set;
    }
    sr->SetVerticalNormalizedPosition(1);  // already there: no event
    // Each of the five settings above moved the content, and the repeated one adds nothing.
    EXPECT_EQ(values.size(), 5u);
}

TEST_F(ScrollRectTest, ClampedStopsAtTheEndsElasticSpringsBack) {
    ScrollRect* clamped = Make(ScrollRect::MovementType::Clamped);
    clamped->MoveContent({0, -300});  // past the top
    EXPECT_NEAR(clamped->content->anchoredPosition().y, 0, 0.01f);
    clamped->MoveContent({0, 5000});
    EXPECT_NEAR(clamped->content->anchoredPosition().y, 1200, 0.01f);
    clamped->gameObject()->GetComponentInParent<Canvas>()->gameObject()->SetActive(false);

    ScrollRect* elastic = Make(ScrollRect::MovementType::Elastic);
    elastic->BeginDrag();
    elastic->MoveContent({0, -300});
    const float stretched = elastic->content->anchoredPosition().y;
    EXPECT_LT(stretched, 0);
    EXPECT_GT(stretched, -300);  // past the end it follows at half speed
    elastic->EndDrag();
    // The return takes place over frames once the drag has ended, so the runtime has to run before
    // the offset is back at 0.
    rt().RunFrames(120);
    EXPECT_NEAR(elastic->content->anchoredPosition().y, 0, 0.01f);
}
