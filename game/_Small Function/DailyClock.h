#pragma once
// The date rules of the lobby's rewards, on the local wall clock (engine::WallClock). A day
// stored as year, month and day parts is due again from the midnight after it; a moment stored
// as six parts starts a cool-down. Parts that make no calendar day or time (all 0 = never, or
// a broken preference) read as never set, and so does a stored day after tomorrow: no rule
// stores one, but a write torn between the parts can (2026-12-31 with the next year's 2027).

#include <cstdint>
#include <optional>
#include <string>

#include "engine/WallClock.h"

namespace game {

class DailyClock {
public:
    using DateTime = engine::DateTime;

    static DateTime Now() { return engine::WallClock::Now(); }
    // The stored day, or nothing when the parts make no calendar day or a day after tomorrow
    // (a clock set back by up to a day keeps what was stored).
    static std::optional<DateTime> StoredDay(int year, int month, int day, const DateTime& now);
    static std::optional<DateTime> StoredDay(int year, int month, int day) { return StoredDay(year, month, day, Now()); }
    // The stored moment, or nothing when the parts make no valid date and time.
    static std::optional<DateTime> StoredTime(int year, int month, int day, int hour, int minute, int second);
    // Whole calendar days from today to the stored day: 0 today, -1 yesterday, +1 tomorrow.
    static int DayDifference(const DateTime& stored, const DateTime& now);
    // Never set, or a calendar day before today's (today and tomorrow are not due).
    static bool IsNewDay(int year, int month, int day, const DateTime& now);
    static bool IsNewDay(int year, int month, int day) { return IsNewDay(year, month, day, Now()); }
    // Seconds from `since` to `now` (negative when the clock was set back before it).
    static std::int64_t SecondsSince(const DateTime& since, const DateTime& now);
    // A countdown text: whole minutes, unpadded, and two-digit seconds ("4:05", "120:00");
    // nothing below 0:00.
    static std::string Countdown(int seconds);
};

}  // namespace game
