/*
 * Checks the tag under which a reached stage is reported, by the number of days since the first
 * launch. Each arrival fixes the clock, stores or keeps the start date, works out today's tag and
 * then sends the event, in that order. The start date lives in the encrypted preferences, so it
 * carries over from one arrival to the next within a test.
 */
#include "_Module/WeeklyRetentionIndicator.h"

#include <gtest/gtest.h>

#include "_Module/EncryptedPlayerPrefs.h"
#include "engine/Analytics.h"
#include "engine/WallClock.h"
#include "game/_Small Function/PlayerDataFixture.h"

using engine::DateTime;
using engine::WallClock;
using game::WeeklyRetentionIndicator;

namespace {

class WeeklyRetentionIndicatorTest : public PlayerDataTest {
protected:
    void SetUp() override {
        PlayerDataTest::SetUp();
        Create();  // installs the integrity keys
        engine::Analytics::Reset();
        WeeklyRetentionIndicator::Reset();
    }
    void TearDown() override {
        // Removes the fixed clock, which would otherwise stay in force for later tests.
        WallClock::Set(nullptr);
        WeeklyRetentionIndicator::Reset();
        engine::Analytics::Reset();
        PlayerDataTest::TearDown();
    }
    // A launch on `day` (boot order: SetStartDate, CheckToday), then a new stage cleared.
    std::string ArrivalOn(DateTime day, int stage) {
        WallClock::SetFixed(day);
        WeeklyRetentionIndicator::SetStartDate();
        WeeklyRetentionIndicator::CheckToday();
        WeeklyRetentionIndicator::Tracking(std::to_string(stage));
        // Takes the newest event, as one test makes several arrivals.
        const auto& e = engine::Analytics::Events().back();
        EXPECT_EQ(e.name, "Arrival_Stage");
        return e.parameters.at(0).name + "=" + e.Text(e.parameters.at(0).name);
    }
};

const DateTime kMonday{2026, 12, 7, 21, 30, 0};

}  // namespace

TEST_F(WeeklyRetentionIndicatorTest, DayOfTheFirstWeekTagsTheStageReached) {
    EXPECT_EQ(kMonday.DayOfWeek(), 1);
    EXPECT_EQ(ArrivalOn(kMonday, 2), "D_0=2");  // the first day itself
    struct Row {
        int daysLater;
        int hour;
        const char* expected;
    };
    // Calendar days count, not spans of 24 hours: midnight after the 21:30 start is already D_1,
    // only two and a half hours later. Day 7 still has its own tag, and from day 8 on the tag is
    // D_0 again.
    const Row rows[] = {{1, 0, "D_1=12"}, {3, 9, "D_3=12"},  {3, 23, "D_3=12"},
                        {7, 12, "D_7=12"}, {8, 0, "D_0=12"}, {40, 5, "D_0=12"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.daysLater);
        DateTime day = kMonday.Date().AddDays(r.daysLater);
        day.hour = r.hour;
        EXPECT_EQ(ArrivalOn(day, 12), r.expected);
    }
    // The time of day is dropped, and the later launches have not moved the date.
    EXPECT_EQ(game::EncryptedPlayerPrefs::GetString("StartDay"), "2026-12-07 00:00:00");
}

TEST_F(WeeklyRetentionIndicatorTest, UnreadableFirstDayStartsTheWeekAgain) {
    for (const char* stored : {"yesterday", "2026-13-40 00:00:00"}) {
        SCOPED_TRACE(stored);
        // Text that is no date and a date with month 13 are treated alike: that launch becomes day
        // 0, and two days later the tag is D_2.
        game::EncryptedPlayerPrefs::SetString("StartDay", stored);
        EXPECT_EQ(ArrivalOn(kMonday, 5), "D_0=5");
        EXPECT_EQ(ArrivalOn(kMonday.AddDays(2), 5), "D_2=5");
    }
}
