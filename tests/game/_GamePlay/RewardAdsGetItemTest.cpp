/*
 * Checks the flight path of a reward item: a quadratic Bezier curve whose control point comes from
 * ControlPoint and whose sampled points and scales come from BuildPath.
 */
#include "_GamePlay/RewardAdsGetItem.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

TEST(RewardAdsGetItem, BendsRightOfTheStraightLine) {
    const engine::Vec2 c = RewardAdsGetItem::ControlPoint({0, 0.4f}, {3, -2});
    // The midpoint of the line is (1.5, -0.8). The expected offset from it, (2.0544, 2.568), is at
    // right angles to the direction (3, -2.4).
    EXPECT_NEAR(c.x, 3.5544f, 1e-4f);
    EXPECT_NEAR(c.y, 1.768f, 1e-4f);
}

TEST(RewardAdsGetItem, DefaultPathHas35PointsWithGrowingSteps) {
    RewardAdsGetItem item;
    const auto path = item.BuildPath({0, 0.4f}, {3, -2});
    ASSERT_EQ(path.size(), 35u);
    EXPECT_EQ(path.front().position, (engine::Vec2{0, 0.4f}));
    EXPECT_FLOAT_EQ(path.front().scale, 1.7f);
    // h = 0.004, then 0.0095: the second and third points.
    const engine::Vec2 s{0, 0.4f}, e{3, -2}, c = RewardAdsGetItem::ControlPoint(s, e);
    // Index 34 is the last point. Its h is 0.9775, so the path stops just short of the end, at a
    // scale of about 1.211.
    for (const auto& [index, h] : {std::pair{1, 0.004f}, std::pair{2, 0.0095f}, std::pair{34, 0.9775f}}) {
        const float k = 1 - h;
        const engine::Vec2 p = s * (k * k) + c * (2 * h * k) + e * (h * h);
        EXPECT_NEAR(path[index].position.x, p.x, 1e-4f) << index;
        EXPECT_NEAR(path[index].position.y, p.y, 1e-4f) << index;
        EXPECT_NEAR(path[index].scale, 1.2f * h + 1.7f * k, 1e-4f) << index;
    }
}

}  // namespace
