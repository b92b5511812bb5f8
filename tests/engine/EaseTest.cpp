/*
 * Checks EaseValue against a table of curves and then against two properties of their shape. The
 * table test puts each listed curve through the same six checks: both exact ends, the midpoint and
 * three inputs that must clamp. The second test looks at points between those, where a wrong
 * branch or constant in a piecewise curve would show.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/Ease.h"

using namespace engine;

TEST(Ease, EndsAreExactAndMidpointsFollowTheFormulas) {
    struct Case {
        Ease ease;
        float mid;  // value at t = 0.5
    };
    // Where a curve has both an In and an Out form, the midpoints add up to 1: InBack gives
    // -0.0876975 and OutBack 1.0876975.
    const Case cases[] = {
        {Ease::Linear, 0.5f},         {Ease::InSine, 0.29289322f},   {Ease::OutSine, 0.70710678f},
        {Ease::InOutSine, 0.5f},      {Ease::InQuad, 0.25f},         {Ease::OutQuad, 0.75f},
        {Ease::InOutQuad, 0.5f},      {Ease::InCubic, 0.125f},       {Ease::OutCubic, 0.875f},
        {Ease::InOutCubic, 0.5f},     {Ease::InBack, -0.0876975f},   {Ease::OutBack, 1.0876975f},
        {Ease::OutBounce, 0.765625f}, {Ease::OutElastic, 1.015625f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_EQ(EaseValue(c.ease, 0.0f), 0.0f);
        EXPECT_EQ(EaseValue(c.ease, 1.0f), 1.0f);
        EXPECT_NEAR(EaseValue(c.ease, 0.5f), c.mid, 1e-5f);
        // Outside [0, 1] and not-a-number clamp to the ends.
        EXPECT_EQ(EaseValue(c.ease, -0.5f), 0.0f);
        EXPECT_EQ(EaseValue(c.ease, 3.0f), 1.0f);
        EXPECT_EQ(EaseValue(c.ease, std::numeric_limits<float>::quiet_NaN()), 0.0f);
    }
}

TEST(Ease, InOutCurvesAreSymmetricAndBounceLandsOnItsSteps) {
    // Symmetry about (0.5, 0.5): the values at 0.1 and 0.9 must add up to 1.
    for (Ease e : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic})
        for (float t : {0.1f, 0.3f, 0.45f})
            EXPECT_NEAR(EaseValue(e, t) + EaseValue(e, 1 - t), 1.0f, 1e-5f);
    // The bounce touches 1 at the end of each arc.
    EXPECT_NEAR(EaseValue(Ease::OutBounce, 1 / 2.75f), 1.0f, 1e-5f);
    EXPECT_NEAR(EaseValue(Ease::OutBounce, 2 / 2.75f), 1.0f, 1e-5f);
    EXPECT_NEAR(EaseValue(Ease::OutBounce, 2.5f / 2.75f), 1.0f, 1e-5f);
}
