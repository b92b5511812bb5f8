#pragma once
// The retention report: the stage a player reaches, tagged with the day of the player's first
// week on which it happened ("D_1" ... "D_7"; "D_0" on the first day itself and from the
// eighth day on). The first day is stored once under "StartDay".

#include <string>

#include "engine/WallClock.h"

namespace game {

class WeeklyRetentionIndicator {
public:
    static constexpr const char* kStartDayKey = "StartDay";
    static constexpr const char* kEventName = "Arrival_Stage";

    static inline engine::DateTime startDay;
    static inline int today = 0;

    // Stores today (at midnight) as the first day unless a readable first day is stored.
    static void SetStartDate();
    // The day of the first week that today is.
    static void CheckToday();
    // Sends "Arrival_Stage" with "D_" + today = value.
    static void Tracking(const std::string& value);

    static void Reset();

private:
    static bool ReadStartDay(engine::DateTime& out);
};

}  // namespace game
