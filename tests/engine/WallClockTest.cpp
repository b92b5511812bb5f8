/*
 * Pins down DateTime arithmetic across day, month and leap-year borders, its text form, and the
 * replaceable source behind WallClock::Now.
 */
#include "engine/WallClock.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(WallClock, CalendarArithmetic) {
    DateTime t{2026, 12, 27, 23, 59, 30};
    EXPECT_EQ(t.DayOfWeek(), 0);  // a Sunday
    EXPECT_EQ((DateTime{1, 1, 1}.DayOfWeek()), 1);
    EXPECT_EQ(t.AddSeconds(30), (DateTime{2026, 12, 28, 0, 0, 0}));
    EXPECT_EQ((DateTime{2024, 2, 28}.AddDays(1)), (DateTime{2024, 2, 29}));
    EXPECT_EQ((DateTime{2023, 2, 28}.AddDays(1)), (DateTime{2023, 3, 1}));
    // A century year divisible by 400 is a leap year, so February 2000 counts 29 days.
    EXPECT_EQ((DateTime{2000, 3, 1}.ToSeconds() - DateTime{2000, 2, 1}.ToSeconds()), 29 * 86400);
    for (std::int64_t s : {0LL, 86399LL, 63900000000LL})
        EXPECT_EQ(DateTime::FromSeconds(s).ToSeconds(), s);
}

TEST(WallClock, TextFormRoundTripsAndRejectsBadText) {
    DateTime t{2026, 1, 5, 7, 8, 9};
    EXPECT_EQ(t.ToText(), "2026-01-05 07:08:09");
    DateTime back;
    // Parsing what ToText wrote must give back an equal value, so the two have to change together.
    ASSERT_TRUE(DateTime::TryParse(t.ToText(), back));
    EXPECT_EQ(back, t);
    for (const char* bad : {"", "garbage", "2026-13-01 00:00:00", "2026-02-30 00:00:00",
                            "2026-01-01 24:00:00", "2026-01-01 00:00:00x", "12/27/2026 10:00"})
        EXPECT_FALSE(DateTime::TryParse(bad, back)) << bad;
}

TEST(WallClock, InjectedClockIsWhatEveryoneReads) {
    WallClock::SetFixed({2030, 6, 1, 12, 0, 0});
    EXPECT_EQ(WallClock::Now(), (DateTime{2030, 6, 1, 12, 0, 0}));
    // After a null source, Now must still yield a valid date.
    WallClock::Set(nullptr);
    EXPECT_TRUE(WallClock::Now().IsValid());
}
