#pragma once
// Flies its object from one place to another along two eased curves (x and y), then runs an
// action. The flight runs across frames on game time.

#include <functional>

#include "engine/AnimationCurve.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

namespace game {

class Moving : public engine::Component {
public:
    engine::AnimationCurve _MoveningPosition_X;
    engine::AnimationCurve _MoveningPosition_Y;
    engine::Handle<engine::GameObject> _StartTransform;
    engine::Handle<engine::GameObject> _EndTransform;
    float MoveTime = 0.4f;
    std::function<void()> endAction;

    // Starts a flight from `start` to `end` lasting `_MovingTime`; `action` runs when it ends.
    // A flight still running is given up for the new one.
    void StartAnim(engine::GameObject* start, engine::GameObject* end, std::function<void()> action,
                   float _MovingTime);

private:
    engine::Routine Flight();
    engine::RoutineId flight_ = 0;
};

}  // namespace game
