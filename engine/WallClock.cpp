/*
 * Converts between calendar dates and seconds since 0001-01-01, and gives the local time from the
 * system or from an injected source. AddSeconds and AddDays go through ToSeconds and FromSeconds,
 * so carrying over months and leap years is left to the day count. Both conversions count years
 * from March, which puts the leap day at the end of the year.
 */
#include "engine/WallClock.h"

#include <cstdio>
#include <ctime>

namespace engine {

namespace {
std::function<DateTime()> g_source;

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// Days from 0001-01-01 to y-m-d.
std::int64_t DaysFromCivil(int y, int m, int d) {
    // Howard Hinnant's algorithm, shifted so 0001-01-01 is day 0.
    y -= m <= 2;
    // 400-year blocks, rounded down for negative years too, so that yoe stays within 0..399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the March-based year: 1 March gives 0 and 1 January gives 306.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 146097 is the number of days in 400 years. For 0001-01-01 doe is 306, so the result is 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 306;
}
}  // namespace

int DateTime::DaysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Zero days means no day can be valid in such a month.
    if (m < 1 || m > 12) return 0;
    return (m == 2 && IsLeap(y)) ? 29 : days[m - 1];
}

bool DateTime::IsValid() const {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 &&
           minute < 60 && second >= 0 && second < 60;
}

std::int64_t DateTime::ToSeconds() const {
    return DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
}

DateTime DateTime::FromSeconds(std::int64_t s) {
    // Rounds down, so rem is never negative: s = -1 gives day -1 and rem 86399, which is 23:59:59
    // of the day before.
    std::int64_t days = s >= 0 ? s / 86400 : -((-s + 86399) / 86400);
    std::int64_t rem = s - days * 86400;
    std::int64_t z = days + 306;  // back to the civil epoch of the algorithm (0000-03-01)
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing. The last term matters on the block's final day: doe
    // 146096 gives 145999 / 365 = 399, where 146000 would give 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int y0 = static_cast<int>(yoe) + static_cast<int>(era) * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Inverts the month formula: doy 306 gives mp 10, which is January, and day 1.
    const unsigned mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    DateTime t;
    // January and February belong to the calendar year after their March-based one.
    t.year = y0 + (m <= 2);
    t.month = m;
    t.day = d;
    t.hour = static_cast<int>(rem / 3600);
    t.minute = static_cast<int>(rem % 3600 / 60);
    t.second = static_cast<int>(rem % 60);
    return t;
}

int DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    std::int64_t d = DaysFromCivil(year, month, day);
    // The +7 lifts a negative remainder and the +1 makes Monday 1: day 6 gives 14 % 7 = 0, a
    // Sunday.
    return static_cast<int>(((d % 7) + 7 + 1) % 7);
}

std::string DateTime::ToText() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute,
                  second);
    return buf;
}

bool DateTime::TryParse(const std::string& text, DateTime& out) {
    DateTime t;
    char extra = 0;
    // The final %c catches trailing text, which makes n 7. The widths are upper limits, so
    // "2024-1-5 7:0:0" parses too.
    int n = std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &t.year, &t.month, &t.day,
                        &t.hour, &t.minute, &t.second, &extra);
    if (n != 6 || !t.IsValid()) return false;
    // Written only on success; a failed parse leaves out as it was.
    out = t;
    return true;
}

DateTime WallClock::Now() {
    if (g_source) return g_source();
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
}

void WallClock::Set(std::function<DateTime()> source) { g_source = std::move(source); }

void WallClock::SetFixed(DateTime t) {
    g_source = [t] { return t; };
}

}  // namespace engine
