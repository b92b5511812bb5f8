/*
 * Pins the calendar rules of DailyClock: when a stored day counts as past, how many days lie
 * between two moments, and how a countdown is written. The functions are static and the day checks
 * take the current time as an argument, so neither the device's clock nor a stored value can
 * change a result. A day that cannot be real reads as never set, which makes it a new day.
 */
#include "_Small Function/DailyClock.h"

#include <gtest/gtest.h>

using engine::DateTime;
using game::DailyClock;

TEST(DailyClock, NewDayFromTheMidnightAfterTheStoredDayAndBrokenDatesReadAsNeverSet) {
    const DateTime now{2026, 3, 10, 0, 0, 0};
    const struct {
        // The parts arrive as loose integers, so an impossible date such as 2026-2-29 can reach
        // the check.
        int y, m, d;
        bool newDay;
    } cases[] = {
        {0, 0, 0, true},       {2026, 3, 10, false}, {2026, 3, 9, true},   {2026, 3, 11, false},
        {2026, 2, 29, true},   {2026, 13, 1, true},  {-1, 5, 5, true},     {2025, 12, 31, true},
        // After tomorrow: only a torn write stores such a day (the next year's number with the
        // old month and day), so it reads as never set rather than as not due for a year.
        {2026, 3, 12, true},   {2027, 3, 9, true},   {9999, 12, 31, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DailyClock::IsNewDay(c.y, c.m, c.d, now), c.newDay) << c.y << "-" << c.m << "-" << c.d;
    // The result is the stored day minus the current one, so past days are negative: 28 February
    // to 1 March is two days in 2024, through the 29th, and one in 2023.
    EXPECT_EQ(DailyClock::DayDifference({2024, 2, 28}, {2024, 3, 1, 23, 59, 59}), -2);
    EXPECT_EQ(DailyClock::DayDifference({2023, 2, 28}, {2023, 3, 1, 0, 0, 0}), -1);
    // Hours end at 23, so 24:00:00 is refused, not carried into the next day.
    EXPECT_FALSE(DailyClock::StoredTime(2026, 3, 10, 24, 0, 0));
    EXPECT_TRUE(DailyClock::StoredDay(2026, 3, 11, now)) << "tomorrow, after the clock was set back";
    EXPECT_FALSE(DailyClock::StoredDay(2027, 3, 10, now));
}

TEST(DailyClock, DayDifferenceCountsCalendarDays) {
    struct Case {
        const char* what;
        DateTime stored, now;
        int want;
    };
    const Case cases[] = {
        {"the stored day itself, late", {2026, 5, 10}, {2026, 5, 10, 23, 59, 59}, 0},
        {"just after midnight", {2026, 5, 10}, {2026, 5, 11, 0, 0, 1}, -1},
        {"two midnights later", {2026, 5, 10}, {2026, 5, 12, 0, 30, 0}, -2},
        {"month end", {2026, 1, 31}, {2026, 2, 1, 8, 0, 0}, -1},
        {"year end", {2026, 12, 31}, {2027, 1, 1, 0, 0, 0}, -1},
        {"leap day, across it", {2028, 2, 28}, {2028, 3, 1, 12, 0, 0}, -2},
        {"from the leap day", {2028, 2, 29}, {2028, 3, 1, 0, 5, 0}, -1},
        {"no leap day", {2027, 2, 28}, {2027, 3, 1, 0, 5, 0}, -1},
        {"short daylight-saving day", {2026, 3, 29}, {2026, 3, 30, 0, 10, 0}, -1},
        {"long daylight-saving day", {2026, 10, 25}, {2026, 10, 25, 23, 30, 0}, 0},
        {"after the long day", {2026, 10, 25}, {2026, 10, 26, 0, 0, 0}, -1},
        {"clock set back: tomorrow", {2026, 5, 11}, {2026, 5, 10, 22, 0, 0}, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DailyClock::DayDifference(c.stored, c.now), c.want) << c.what;
}

TEST(DailyClock, CountdownShowsUnpaddedMinutesAndTwoDigitSeconds) {
    // Minutes are not folded into hours: 7200 / 60 shows as 120, and 3547 is 59 * 60 + 7. Negative
    // seconds show as zero.
    const struct {
        int seconds;
        const char* text;
    } cases[] = {{245, "4:05"}, {125, "2:05"}, {3547, "59:07"}, {7200, "120:00"}, {0, "0:00"}, {-3, "0:00"}};
    for (const auto& c : cases) EXPECT_EQ(DailyClock::Countdown(c.seconds), c.text) << c.seconds;
}
