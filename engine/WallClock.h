#pragma once
// The local calendar clock every daily rule reads. Tests and automatic runs inject a fixed
// or stepped time; nothing else in the program reads the real clock.

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

struct DateTime {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    auto operator<=>(const DateTime&) const = default;

    // Seconds since 0001-01-01 00:00:00 (proleptic Gregorian), for differences.
    std::int64_t ToSeconds() const;
    static DateTime FromSeconds(std::int64_t s);
    DateTime AddSeconds(std::int64_t s) const { return FromSeconds(ToSeconds() + s); }
    DateTime AddDays(int d) const { return AddSeconds(std::int64_t{d} * 86400); }
    DateTime Date() const { return {year, month, day, 0, 0, 0}; }
    bool IsValid() const;
    int DayOfWeek() const;  // 0 = Sunday
    // "yyyy-MM-dd HH:mm:ss", the one stored form of dates.
    std::string ToText() const;
    static bool TryParse(const std::string& text, DateTime& out);
    static int DaysInMonth(int year, int month);
};

class WallClock {
public:
    static DateTime Now();
    // Replaces the clock (nullptr restores the real local clock).
    static void Set(std::function<DateTime()> source);
    static void SetFixed(DateTime t);
};

}  // namespace engine
