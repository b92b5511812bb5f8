/*
 * Checks that icons are scaled up or down into a 70 by 70 box, keeping their proportions.
 */
#include "_UI/TogglesStatus.h"

#include <gtest/gtest.h>

namespace game {

TEST(TogglesStatus, IconsFitTheBoxWithTheirProportions) {
    struct Case {
        engine::Vec2 native, fitted;
    };
    // The smaller ratio wins: 10x20 allows 7 and 3.5, giving 35x70. A width of zero or less fills
    // the box.
    const Case cases[] = {{{100, 100}, {70, 70}}, {{140, 70}, {70, 35}}, {{35, 70}, {35, 70}},
                          {{10, 20}, {35, 70}},   {{0, 50}, {70, 70}},   {{-5, 5}, {70, 70}}};
    for (const Case& c : cases) {
        const engine::Vec2 f = TogglesStatus::FitIcon(c.native);
        EXPECT_FLOAT_EQ(f.x, c.fitted.x) << c.native.x << "x" << c.native.y;
        EXPECT_FLOAT_EQ(f.y, c.fitted.y) << c.native.x << "x" << c.native.y;
    }
}

}  // namespace game
