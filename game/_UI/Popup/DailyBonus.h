#pragma once
// A time stamp the lobby can place: whole seconds from 1970-01-01 00:00 to now, both taken as
// local times, and a two-day test that only logs.

#include "engine/Component.h"
#include "engine/Routine.h"

namespace game {

class DailyBonus : public engine::Component {
public:
    int resultTime = 0;

    static int TimeStamp();
    // Waits a frame, then logs "OK" when more than two days have passed since `Time`.
    engine::Routine Present(int Time);

    void Awake() override { resultTime = TimeStamp(); }
};

}  // namespace game
