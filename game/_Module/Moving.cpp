/*
 * Moves the component's object across frames. StartAnim stores the end points, duration and action
 * in members and starts Flight, which reads them from there, so they must be set before the
 * coroutine starts. One flight runs at a time, tracked by flight_.
 */
#include "_Module/Moving.h"

#include "_Module/ServiceSeams.h"
#include "_Module/SoundManager.h"
#include "engine/Time.h"

namespace game {

void Moving::StartAnim(engine::GameObject* start, engine::GameObject* end, std::function<void()> action,
                       float _MovingTime) {
    // Silent while stage skip is on.
    if (SoundManager* sound = SoundManager::GetInstance())
        if (!ServiceSeams::IsStageSkipOn()) sound->Play(sound->RemainMoveFireworkShoot);
    _StartTransform = start;
    _EndTransform = end;
    MoveTime = _MovingTime;
    endAction = std::move(action);
    // The replaced flight's action never runs: endAction already holds the new one, and the old
    // routine stops here.
    if (IsRoutineRunning(flight_)) StopCoroutine(flight_);
    flight_ = StartCoroutine(Flight());
}

engine::Routine Moving::Flight() {
    const engine::Vec3 here = gameObject()->position();
    const engine::Vec3 from = _StartTransform ? _StartTransform->position() : here;
    const engine::Vec3 to = _EndTransform ? _EndTransform->position() : here;
    // Flat tangents: the flight eases in and out.
    _MoveningPosition_X = engine::AnimationCurve({{0, from.x, 0, 0}, {MoveTime, to.x, 0, 0}});
    _MoveningPosition_Y = engine::AnimationCurve({{0, from.y, 0, 0}, {MoveTime, to.y, 0, 0}});
    float t = 0;
    // With MoveTime 0.4 and frames of 0.25, t reaches 0.25, then 0.5: the last step passes the end
    // key, and the landing below sets the exact place.
    while (t < MoveTime) {
        t += engine::Time::deltaTime();
        gameObject()->SetPosition({_MoveningPosition_X.Evaluate(t), _MoveningPosition_Y.Evaluate(t), 0});
        co_await engine::WaitForEndOfFrame();
    }
    // The end may have moved meanwhile: land on where it is now.
    const engine::Vec3 land = _EndTransform ? _EndTransform->position() : to;
    gameObject()->SetPosition({land.x, land.y, 0});
    co_await engine::WaitForEndOfFrame();
    if (endAction) endAction();
}

}  // namespace game
