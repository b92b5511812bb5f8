#include "_Small Function/DailyClock.h"

#include <gtest/gtest.h>

using engine::DateTime;
using game::DailyClock;

TEST(DailyClock, NewDayFromTheMidnightAfterTheStoredDayAndBrokenDatesReadAsNeverSet) {
    const DateTime now{2026, 3, 10, 0, 0, 0};
    const struct {
        int y, m, d;
        bool newDay;
    } cases[] = {
        {0, 0, 0, true},       {2026, 3, 10, false}, {2026, 3, 9, true},   {2026, 3, 11, false},
        {2026, 2, 29, true},   {2026, 13, 1, true},  {-1, 5, 5, true},     {2025, 12, 31, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DailyClock::IsNewDay(c.y, c.m, c.d, now), c.newDay) << c.y << "-" << c.m << "-" << c.d;
    EXPECT_EQ(DailyClock::DayDifference({2024, 2, 28}, {2024, 3, 1, 23, 59, 59}), -2);
    EXPECT_EQ(DailyClock::DayDifference({2023, 2, 28}, {2023, 3, 1, 0, 0, 0}), -1);
    EXPECT_FALSE(DailyClock::StoredTime(2026, 3, 10, 24, 0, 0));
}

TEST(DailyClock, CountdownShowsUnpaddedMinutesAndTwoDigitSeconds) {
    const struct {
        int seconds;
        const char* text;
    } cases[] = {{245, "4:05"}, {125, "2:05"}, {3547, "59:07"}, {7200, "120:00"}, {0, "0:00"}, {-3, "0:00"}};
    for (const auto& c : cases) EXPECT_EQ(DailyClock::Countdown(c.seconds), c.text) << c.seconds;
}
