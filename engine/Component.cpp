/*
 * Turns changes of a component's enabled flag into paired OnEnable and OnDisable calls, and hands
 * its routines and fixed-step pauses to the Runtime, which does the actual scheduling. The flag
 * alone does not make a component active: its object must be active too.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace engine {

Component::Component() = default;
Component::~Component() { Runtime::Get().Unlist(this); }

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && !IsPendingDestroy() && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool e) {
    if (e == enabled_) return;
    enabled_ = e;
    if (e) Runtime::Get().NoteEnabled();
    // Before Awake or on an inactive object only the flag changes, and no hook is called from
    // here.
    if (!gameObject_ || !awoken_ || !gameObject_->activeInHierarchy() || IsPendingDestroy()) return;
    if (e && !enableNotified_) {
        // Set before the hook runs, so a SetEnabled call made inside OnEnable sees the right state
        // and the hooks stay paired.
        enableNotified_ = true;
        OnEnable();
    } else if (!e && enableNotified_) {
        enableNotified_ = false;
        OnDisable();
    }
}

void Component::PauseFixedUpdate() { Runtime::Get().PauseHook(this, kFixedHook); }
void Component::ResumeFixedUpdate() {
    if (pausedHooks_ & kFixedHook) Runtime::Get().ResumeHook(this, kFixedHook);
}

RoutineId Component::StartCoroutine(Routine routine) {
    if (!gameObject_ || !gameObject_->activeInHierarchy() || IsPendingDestroy()) {
        Log::Warn("StartCoroutine refused: '{}' is inactive",
                  gameObject_ ? gameObject_->name() : std::string("?"));
        // Here 0 means that nothing was started; the routine passed in is discarded.
        return 0;
    }
    return Runtime::Get().routines().Start(this, std::move(routine));
}

void Component::StopCoroutine(RoutineId id) { Runtime::Get().routines().Stop(id); }
void Component::StopAllCoroutines() { Runtime::Get().routines().StopAll(this); }
bool Component::IsRoutineRunning(RoutineId id) const {
    return Runtime::Get().routines().IsRunning(id);
}

namespace {
// fn is taken by value so that it lives in the coroutine's own frame across the wait; a reference
// could dangle by then.
Routine InvokeAfter(std::function<void()> fn, float seconds) {
    co_await WaitForSeconds(seconds);
    fn();
}
}  // namespace

RoutineId Component::Invoke(std::function<void()> fn, float seconds) {
    return StartCoroutine(InvokeAfter(std::move(fn), seconds));
}

}  // namespace engine
