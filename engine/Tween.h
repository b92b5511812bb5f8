#pragma once
// A tween: a value driven from its start to its end over a duration with an ease, optionally
// after a delay. This is a weak id: once the tween has finished or was killed every call on it
// does nothing and the queries answer false, so holding on to an old one is harmless.
//
//   Tweens::Move(block, cellPos, 0.2f).SetEase(Ease::Linear).OnComplete([=] { ... });
//
// Start values are taken when the tween starts (after its delay), so a tween queued behind
// another in a sequence starts from where the first one left the object. A tween with a target
// object stops quietly (no setter, no callback) as soon as that object is destroyed.

#include <functional>

#include "engine/Ease.h"
#include "engine/TweenSystem.h"

namespace engine {

class GameObject;

class Tween {
  public:
    Tween() = default;
    explicit Tween(TweenId id) : id_(id) {}
    TweenId id() const { return id_; }

    Tween& SetEase(Ease ease);
    // Only before the tween starts and before it is put into a sequence.
    Tween& SetDelay(float seconds);
    // Runs on unscaled time (ignores the time scale). Inside a sequence the sequence decides.
    Tween& SetUnscaled(bool unscaled = true);
    // The object it works on: dies with it; found by Tweens::KillAll/PauseAll.
    Tween& SetTarget(GameObject* target);
    Tween& OnUpdate(std::function<void()> fn);
    Tween& OnComplete(std::function<void()> fn);

    // complete: jump to the end first (end values, remaining callbacks and OnComplete).
    void Kill(bool complete = false);
    void Pause();
    void Play();

    // Not yet finished or killed.
    bool IsActive() const;
    // Active and not paused.
    bool IsPlaying() const;

  protected:
    TweenSystem::Record* record() const;
    TweenId id_ = 0;
};

}  // namespace engine
