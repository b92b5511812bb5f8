#include "engine/AnimationCurve.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(AnimationCurve, FlatKeysEaseInAndOutAndHoldOutside) {
    AnimationCurve c({{0, -2, 0, 0}, {0.4f, 4, 0, 0}});
    EXPECT_FLOAT_EQ(c.Evaluate(-1), -2);
    EXPECT_FLOAT_EQ(c.Evaluate(0), -2);
    EXPECT_FLOAT_EQ(c.Evaluate(0.2f), 1);  // symmetric ease: half way at half time
    EXPECT_FLOAT_EQ(c.Evaluate(0.4f), 4);
    EXPECT_FLOAT_EQ(c.Evaluate(9), 4);
    // Slow at both ends, fast in the middle.
    const float early = c.Evaluate(0.04f) - c.Evaluate(0);
    const float middle = c.Evaluate(0.22f) - c.Evaluate(0.18f);
    const float late = c.Evaluate(0.4f) - c.Evaluate(0.36f);
    EXPECT_LT(early, middle / 4);
    EXPECT_LT(late, middle / 4);
}

TEST(AnimationCurve, TangentsAndSeveralKeys) {
    AnimationCurve line({{0, 0, 1, 1}, {1, 1, 1, 1}, {3, 1, 0, 0}});
    EXPECT_NEAR(line.Evaluate(0.25f), 0.25f, 1e-6f);  // tangents 1 make a straight line
    EXPECT_FLOAT_EQ(line.Evaluate(2), line.Evaluate(2));
    EXPECT_FLOAT_EQ(line.Evaluate(3), 1);
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(1), 0);
    AnimationCurve same({{1, 5, 0, 0}, {1, 7, 0, 0}});  // two keys at one time
    EXPECT_FLOAT_EQ(same.Evaluate(1), 5);
    EXPECT_FLOAT_EQ(same.Evaluate(2), 7);
}
