/*
 * Looks the tween up by id on each call and edits its record in the runtime's TweenSystem; a
 * missing record turns the setters into no-ops that still return *this, so chains keep working.
 * The handle owns nothing, so copies of it act on the same tween.
 */
#include "engine/Tween.h"

#include "engine/Log.h"
#include "engine/Runtime.h"

namespace engine {

TweenSystem::Record* Tween::record() const {
    return Runtime::Get().tweens().Find(id_);
}

Tween& Tween::SetEase(Ease ease) {
    if (auto* r = record()) r->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    auto* r = record();
    if (!r) return *this;
    if (r->started || r->parent) {
        Log::Warn("Tween {}: delay set after it started or was put into a sequence; ignored", id_);
        return *this;
    }
    r->delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    if (auto* r = record()) r->unscaled = unscaled;
    return *this;
}

Tween& Tween::SetTarget(GameObject* target) {
    if (auto* r = record()) {
        r->target = target;
        // Tells a tween without a target from one whose target was destroyed, since both read as
        // null.
        r->hasTarget = target != nullptr;
    }
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
    // Shared, so a running callback outlives its own replacement.
    if (auto* r = record())
        r->onUpdate = fn ? std::make_shared<std::function<void()>>(std::move(fn)) : nullptr;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    if (auto* r = record()) r->onComplete = std::move(fn);
    return *this;
}

void Tween::Kill(bool complete) {
    if (auto* r = record()) Runtime::Get().tweens().Kill(*r, complete);
}

void Tween::Pause() {
    if (auto* r = record()) {
        if (r->parent)
            Log::Warn("Tween {}: runs inside a sequence; pause the sequence instead", id_);
        else
            r->paused = true;
    }
}

void Tween::Play() {
    if (auto* r = record()) r->paused = false;
}

bool Tween::IsActive() const {
    const auto* r = record();
    return r && TweenSystem::IsRunnable(*r);
}

bool Tween::IsPlaying() const {
    const auto* r = record();
    if (!r || !TweenSystem::IsRunnable(*r)) return false;
    // A nested tween stands still while a sequence around it is paused, so the whole parent chain
    // counts.
    for (const auto* p = r; p; p = p->parent)
        if (p->paused) return false;
    return true;
}

}  // namespace engine
