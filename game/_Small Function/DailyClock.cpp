/*
 * Validates stored dates and times and compares them with a moment the caller passes in, by
 * calendar day or by seconds. It never reads the clock and keeps no state. IsNewDay counts a date
 * that StoredDay rejects as a new day.
 */
#include "_Small Function/DailyClock.h"

#include <algorithm>
#include <cstdio>

namespace game {

std::optional<engine::DateTime> DailyClock::StoredDay(int year, int month, int day, const DateTime& now) {
    const DateTime d{year, month, day, 0, 0, 0};
    // A stored day may be at most one day ahead of now: tomorrow passes, the day after does not.
    if (!d.IsValid() || DayDifference(d, now) > 1) return std::nullopt;
    return d;
}

std::optional<engine::DateTime> DailyClock::StoredTime(int year, int month, int day, int hour, int minute,
                                                       int second) {
    const DateTime t{year, month, day, hour, minute, second};
    if (!t.IsValid()) return std::nullopt;
    return t;
}

int DailyClock::DayDifference(const DateTime& stored, const DateTime& now) {
    // Both sides are cut to their date first, so 23:59 yesterday against 00:01 today gives -1
    // after only two minutes.
    return static_cast<int>((stored.Date().ToSeconds() - now.Date().ToSeconds()) / 86400);
}

bool DailyClock::IsNewDay(int year, int month, int day, const DateTime& now) {
    const std::optional<DateTime> stored = StoredDay(year, month, day, now);
    return !stored || DayDifference(*stored, now) < 0;
}

std::int64_t DailyClock::SecondsSince(const DateTime& since, const DateTime& now) {
    return now.ToSeconds() - since.ToSeconds();
}

std::string DailyClock::Countdown(int seconds) {
    const int s = std::max(0, seconds);
    char text[32];
    // Minutes are not split into hours: 3725 seconds read "62:05".
    std::snprintf(text, sizeof text, "%d:%02d", s / 60, s % 60);
    return text;
}

}  // namespace game
