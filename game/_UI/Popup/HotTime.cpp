#include "_UI/Popup/HotTime.h"

#include "_Small Function/PlayerData.h"

namespace game {

engine::DateTime HotTime::LastGetDateTime() const {
    const PlayerData* p = PlayerData::GetInstance();
    if (!p) return {};
    if (lastGetDateTime_index == 2) return p->HotTime_LastGetDateTime2();
    if (lastGetDateTime_index == 1) return p->HotTime_LastGetDateTime1();
    return {};
}

bool HotTime::IsTodayCanGetHotTime(const engine::DateTime& date) const {
    // Whole days from the claim to `date`, truncated, below zero: a full 24 hours or more.
    return (LastGetDateTime().ToSeconds() - date.ToSeconds()) / 86400 < 0;
}

}  // namespace game
