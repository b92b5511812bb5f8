#include <gtest/gtest.h>

#include <limits>

#include "engine/AnimationCurve.h"

using namespace engine;

TEST(AnimationCurve, HermiteBetweenKeysMatchesHandComputedValues) {
    // k0 leaves with slope 2, k1 arrives with slope -1; dt = 2.
    AnimationCurve c({{0, 1, 0, 2}, {2, 3, -1, 0}});
    EXPECT_FLOAT_EQ(c.Evaluate(0), 1);
    EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 1.96875f);  // s = .25: .84375 + .5625 + .46875 + .09375
    EXPECT_FLOAT_EQ(c.Evaluate(1), 2.75f);        // s = .5: .5 + .5 + 1.5 + .25
    EXPECT_FLOAT_EQ(c.Evaluate(2), 3);
    // Held outside the keys, whatever the slopes.
    EXPECT_FLOAT_EQ(c.Evaluate(-10), 1);
    EXPECT_FLOAT_EQ(c.Evaluate(2.001f), 3);
    EXPECT_FLOAT_EQ(c.Evaluate(1e9f), 3);
}

TEST(AnimationCurve, KeysAreKeptInTimeOrderAndEachSegmentUsesItsOwnKeys) {
    AnimationCurve c;
    EXPECT_EQ(c.AddKey({2, 10}), 0);
    EXPECT_EQ(c.AddKey({0, 0}), 0);
    EXPECT_EQ(c.AddKey({1, 4}), 1);
    ASSERT_EQ(c.length(), 3);
    EXPECT_EQ(c.keys()[0].time, 0);
    EXPECT_EQ(c.keys()[2].time, 2);
    // Flat slopes: the midpoint of a segment is the mean of its two keys.
    EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 2);
    EXPECT_FLOAT_EQ(c.Evaluate(1.5f), 7);
    EXPECT_FLOAT_EQ(c.Evaluate(1), 4);
}

TEST(AnimationCurve, DegenerateCurvesAndBadKeys) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    AnimationCurve empty;
    EXPECT_EQ(empty.Evaluate(0.3f), 0);

    AnimationCurve one({{0.5f, 7, 3, 3}});
    EXPECT_EQ(one.Evaluate(-1), 7);
    EXPECT_EQ(one.Evaluate(0.5f), 7);
    EXPECT_EQ(one.Evaluate(4), 7);

    AnimationCurve c({{0, 1}, {1, 2}});
    EXPECT_EQ(c.AddKey({1, 99}), -1);  // a key already sits there
    EXPECT_EQ(c.AddKey({nan, 5}), -1);
    EXPECT_EQ(c.AddKey({std::numeric_limits<float>::infinity(), 5}), -1);
    EXPECT_EQ(c.length(), 2);
    EXPECT_EQ(c.Evaluate(1), 2);
    EXPECT_EQ(c.Evaluate(nan), 1);
}
