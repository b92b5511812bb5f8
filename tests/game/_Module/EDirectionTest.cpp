/*
 * Checks that reversing a direction gives the opposite step, in grid coordinates where up lowers
 * the row.
 */
#include <gtest/gtest.h>

#include "_Module/EDirection.h"

namespace game {

TEST(EDirection, ReverseUndoesTheStep) {
    EXPECT_EQ(ReverseOf(EDirection::UP), EDirection::DOWN);
    EXPECT_EQ(ReverseOf(EDirection::LEFT), EDirection::RIGHT);
    EXPECT_EQ(ReverseOf(EDirection::NONE), EDirection::NONE);
    for (int v = 0; v < 8; ++v) {
        const auto d = static_cast<EDirection>(v);
        const auto s = StepOf(d);
        const auto r = StepOf(ReverseOf(d));
        EXPECT_EQ(s.dx + r.dx, 0) << v;
        EXPECT_EQ(s.dy + r.dy, 0) << v;
        // Without this a step table full of zeros would pass both sums above; UP and DOWN must
        // cancel as -1 and +1.
        EXPECT_NE(s.dx * s.dx + s.dy * s.dy, 0) << v;
    }
    EXPECT_EQ(StepOf(EDirection::UP).dy, -1);  // row 0 is the top
    EXPECT_TRUE(IsStraight(EDirection::DOWN));
    EXPECT_FALSE(IsStraight(EDirection::UP_LEFT));
}

}  // namespace game
