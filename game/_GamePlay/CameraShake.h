#pragma once
// Shakes one board object: every frame of a shake the object starts from its rest position and
// is moved by a random offset within the current strength, which decays by 0.9 per frame; at
// the end it is back at rest. At most one shake runs: a new one replaces the old.

#include "_Module/Singleton.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Vector.h"

namespace game {

class CameraShake : public Singleton<CameraShake> {
public:
    static constexpr float kDecay = 0.9f;

    engine::Handle<engine::GameObject> ShakingObj;
    engine::Vec2 _defalutPosition{};
    float _time = 0;
    float _strong = 0;
    float _rangeX = 0;
    float _rangeY = 0;

    // Stops the running shake (the new one starts from the rest position) and starts this one.
    void Shaking(float time, float strong);
    bool IsShaking() const { return IsRoutineRunning(shakeId_); }

    // Each keeps the larger of the stored and the given value.
    void SetTime(float value);
    void SetStrong(float value);
    // The object that shakes; its current position becomes the rest position.
    void SetObject(engine::GameObject* obj);

    void Start() override;

private:
    engine::Routine ShakeRoutine(float time, float strong);
    void PutAtRest();
    engine::RoutineId shakeId_ = 0;
    bool restKnown_ = false;
};

}  // namespace game
