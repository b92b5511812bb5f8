/*
 * Compares the tint of several order numbers with fixed colours. Orders outside 1 to 8, such as 0,
 * 9 and -1, give a fully transparent tint instead of failing.
 */
#include "_Editor/EditorOrderColors.h"

#include <gtest/gtest.h>

namespace game {

TEST(EditorOrderColors, OrdersOneToEightHaveTheirHuesAtHalfOpacity) {
    struct Case {
        int order;
        engine::Color tint;
    };
    const Case cases[] = {{1, {1, 1, 1, 0.5f}},        {2, {1, 1, 0, 0.5f}}, {4, {0, 0, 1, 0.5f}},
                          {7, {0.5f, 0.5f, 0.5f, 0.5f}}, {8, {0, 0, 0, 0.5f}}, {0, {0, 0, 0, 0}},
                          {9, {0, 0, 0, 0}},           {-1, {0, 0, 0, 0}}};
    for (const Case& c : cases) EXPECT_EQ(EditorOrderColors::ImageTint(c.order), c.tint) << c.order;
}

}  // namespace game
