/*
 * Builds tween records in the runtime's TweenSystem and returns handles made from the record's id.
 * The transform helpers all go through ObjectTween, which fills in the duration, the target and
 * two closures: onStart stores the start value and apply writes the blended one. The two share one
 * heap cell, so onStart has to run before the first apply. The bulk operations pass straight on to
 * the table.
 */
#include "engine/Tweens.h"

#include <memory>

#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace engine {

namespace {

TweenSystem& Sys() {
    return Runtime::Get().tweens();
}

// From e = 1 the result is b itself, because a + (b - a) can miss b by a rounding error. An e
// below 0 is not clamped and goes past a on the far side.
Vec3 Lerp(Vec3 a, Vec3 b, float e) {
    return e >= 1 ? b : a + (b - a) * e;
}
float Lerp(float a, float b, float e) {
    return e >= 1 ? b : a + (b - a) * e;
}

// A transform tween: the start value is read when it starts; the object is reached through a
// handle every time, so nothing touches it once it is gone.
template <class V, class Get, class Set>
Tween ObjectTween(GameObject* obj, V to, float duration, Get get, Set set) {
    // No record is created for a null object.
    if (!obj) return Tween();
    auto& r = Sys().Create(false);
    // Written as a test for > 0 so that NaN becomes zero as well as negative values.
    r.duration = duration > 0 ? duration : 0;
    r.target = obj;
    r.hasTarget = true;
    // Held by both closures, so the start value written by onStart is the one apply reads, and it
    // lives as long as either closure does.
    auto from = std::make_shared<V>();
    Handle<GameObject> h(obj);
    r.onStart = [h, from, get] {
        if (GameObject* g = h.get()) *from = get(*g);
    };
    r.apply = [h, from, to, set](float e) {
        if (GameObject* g = h.get()) set(*g, Lerp(*from, to, e));
    };
    return Tween(r.id);
}

}  // namespace

Tween Tweens::Move(GameObject* obj, Vec3 to, float duration) {
    return ObjectTween(
        obj, to, duration, [](GameObject& g) { return g.position(); },
        [](GameObject& g, Vec3 v) { g.SetPosition(v); });
}

Tween Tweens::MoveLocal(GameObject* obj, Vec3 to, float duration) {
    return ObjectTween(
        obj, to, duration, [](GameObject& g) { return g.localPosition(); },
        [](GameObject& g, Vec3 v) { g.SetLocalPosition(v); });
}

Tween Tweens::Scale(GameObject* obj, Vec3 to, float duration) {
    return ObjectTween(
        obj, to, duration, [](GameObject& g) { return g.localScale(); },
        [](GameObject& g, Vec3 v) { g.SetLocalScale(v); });
}

Tween Tweens::Rotate(GameObject* obj, float toDegrees, float duration) {
    return ObjectTween(
        obj, toDegrees, duration, [](GameObject& g) { return g.localRotationZ(); },
        [](GameObject& g, float v) { g.SetLocalRotationZ(v); });
}

Tween Tweens::Float(std::function<float()> getter, std::function<void(float)> setter, float to,
                    float duration) {
    // An empty std::function throws when called, so both are checked before a record exists.
    if (!getter || !setter) return Tween();
    auto& r = Sys().Create(false);
    r.duration = duration > 0 ? duration : 0;
    auto from = std::make_shared<float>(0.0f);
    // The getter runs at the start, not here. Unlike the object tweens there is no handle to
    // check, so whatever the getter and setter refer to must outlive the tween.
    r.onStart = [from, getter = std::move(getter)] { *from = getter(); };
    r.apply = [from, to, setter = std::move(setter)](float e) { setter(Lerp(*from, to, e)); };
    return Tween(r.id);
}

Sequence Tweens::NewSequence() {
    return Sequence(Sys().Create(true).id);
}

int Tweens::KillAll(GameObject* target, bool complete) {
    return Sys().KillTarget(target, complete);
}
int Tweens::PauseAll(GameObject* target) {
    return Sys().PauseTarget(target, true);
}
int Tweens::PlayAll(GameObject* target) {
    return Sys().PauseTarget(target, false);
}
void Tweens::KillEverything() {
    Sys().Clear();
}

void Tweens::SetCapacity(int tweens, int sequences) {
    // Each count is raised to zero by itself, so a negative one cannot eat into the other: (-5,
    // 20) reserves 20.
    const long n = static_cast<long>(tweens > 0 ? tweens : 0) + (sequences > 0 ? sequences : 0);
    Sys().Reserve(static_cast<size_t>(n));
}

int Tweens::ActiveCount() {
    return Sys().ActiveCount();
}

}  // namespace engine
