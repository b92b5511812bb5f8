/*
 * Works out which day of the first week today is and sends it with an analytics event.
 * SetStartDate has to have stored a day before CheckToday can count from it, and Tracking sends
 * the number CheckToday left in the static field.
 */
#include "_Module/WeeklyRetentionIndicator.h"

#include "_Module/EncryptedPlayerPrefs.h"
#include "_Module/FirebaseManager.h"
#include "engine/Log.h"

namespace game {

bool WeeklyRetentionIndicator::ReadStartDay(engine::DateTime& out) {
    const std::string text = EncryptedPlayerPrefs::GetString(kStartDayKey, "");
    if (text.empty()) return false;
    if (!engine::DateTime::TryParse(text, out)) {
        engine::Log::Warn("Stored first day '{}' is not a date", text);
        return false;
    }
    return true;
}

void WeeklyRetentionIndicator::SetStartDate() {
    engine::DateTime stored;
    // An unreadable stored day counts as none and is replaced by today.
    if (ReadStartDay(stored)) return;
    startDay = engine::WallClock::Now().Date();
    EncryptedPlayerPrefs::SetString(kStartDayKey, startDay.ToText());
}

void WeeklyRetentionIndicator::CheckToday() {
    today = 0;
    if (!ReadStartDay(startDay)) return;
    const engine::DateTime now = engine::WallClock::Now().Date();
    // Two days after the first day only i = 2 matches; on day 0 or 8 nothing matches and today
    // stays 0.
    for (int i = 1; i <= 7; ++i)
        if (now == startDay.Date().AddDays(i)) today = i;
}

void WeeklyRetentionIndicator::Tracking(const std::string& value) {
    FirebaseManager::FirebaseLogEvent(kEventName, "D_" + std::to_string(today), value);
}

void WeeklyRetentionIndicator::Reset() {
    startDay = {};
    today = 0;
}

}  // namespace game
