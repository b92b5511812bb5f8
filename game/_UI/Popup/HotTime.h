#pragma once
// One hot-time window of local time, [startTime, endTime) by whole hours, with the stored time
// of its last claim (window 1 or 2 of the player data).

#include "engine/WallClock.h"

namespace game {

struct HotTime {
    int lastGetDateTime_index = 0;  // 1 or 2
    int startTime = 0;              // hours
    int endTime = 0;

    // The window's last claim; the minimum date for an index that names no window.
    engine::DateTime LastGetDateTime() const;
    // The hour of `date` lies in the window.
    bool IsTodayHotTime(const engine::DateTime& date) const {
        return startTime <= date.hour && date.hour < endTime;
    }
    // At least 24 hours have passed since the window's last claim.
    bool IsTodayCanGetHotTime(const engine::DateTime& date) const;
};

}  // namespace game
