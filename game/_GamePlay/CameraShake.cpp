/*
 * Jitters one object around a stored rest position. Shaking replaces the running coroutine, and
 * ShakeRoutine moves the object once per frame until the time is used up or the object is gone.
 * SetObject records the rest position, so call it while the object is still.
 */
#include "_GamePlay/CameraShake.h"

#include "_Module/EffectRandom.h"
#include "engine/Time.h"

namespace game {

void CameraShake::Start() {
    if (!restKnown_) SetObject(ShakingObj.get());
}

void CameraShake::SetTime(float value) {
    if (value > _time) _time = value;
}

void CameraShake::SetStrong(float value) {
    if (value > _strong) _strong = value;
}

void CameraShake::SetObject(engine::GameObject* obj) {
    ShakingObj = obj;
    if (!obj) return;
    _defalutPosition = obj->localPosition().xy();
    restKnown_ = true;
}

void CameraShake::Shaking(float time, float strong) {
    // A stopped routine can leave the object displaced. The new one puts it back on its first
    // step, and restKnown_ keeps the displaced position from being stored as rest.
    StopCoroutine(shakeId_);
    shakeId_ = 0;
    if (!ShakingObj) return;
    if (!restKnown_) SetObject(ShakingObj.get());
    shakeId_ = StartCoroutine(ShakeRoutine(time, strong));
}

void CameraShake::PutAtRest() {
    if (engine::GameObject* obj = ShakingObj.get()) obj->SetLocalPosition({_defalutPosition.x, _defalutPosition.y, 0});
}

engine::Routine CameraShake::ShakeRoutine(float time, float strong) {
    co_await engine::WaitForEndOfFrame();
    float elapsed = 0;
    _strong = strong;
    engine::SeededRandom& random = EffectRandom::Source();
    while (elapsed < time) {
        elapsed += engine::Time::deltaTime();
        engine::GameObject* obj = ShakingObj.get();
        if (!obj) co_return;
        PutAtRest();
        _rangeX = random.Range(-_strong, _strong);
        _rangeY = random.Range(-_strong, _strong);
        obj->SetLocalPosition(obj->localPosition() + engine::Vec3{_rangeX, _rangeY, 0});
        co_await engine::WaitForEndOfFrame();
        // A strength of 1 gives ranges of 1, 0.9, 0.81 and so on.
        _strong *= kDecay;
    }
    PutAtRest();
}

}  // namespace game
