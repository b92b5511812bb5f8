/*
 * Turns the local clock into whole seconds and measures how old a given stamp is.
 */
#include "_UI/Popup/DailyBonus.h"

#include "engine/Log.h"
#include "engine/WallClock.h"

namespace game {

int DailyBonus::TimeStamp() {
    const engine::DateTime epoch{1970, 1, 1, 0, 0, 0};
    return static_cast<int>(engine::WallClock::Now().ToSeconds() - epoch.ToSeconds());
}

engine::Routine DailyBonus::Present(int Time) {
    co_await engine::NextFrame();
    // 172799 is two days less one second, so the smallest difference that passes is 172800, or 2 x
    // 86400.
    if (TimeStamp() - Time > 172799) engine::Log::Info("OK");
}

}  // namespace game
