#pragma once
// A timeline of tweens, intervals and callbacks, run as one tween (Tweens::NewSequence()).
//
//   auto s = Tweens::NewSequence();
//   s.Append(Tweens::Move(block, to, 0.2f))
//    .AppendCallback([=] { SetTile(cell); })
//    .Join(Tweens::Scale(block, {1, 1, 1}, 0.1f))  // together with the last element
//    .OnComplete([=] { EndBlockSwap(); });
//
// Elements are placed when added and the sequence is fixed once it starts or is nested in
// another: later additions are refused (logged). A tween put into a sequence is driven by it
// (its own pause, kill and time settings give way to the sequence's; a sequence has no ease of
// its own, each element keeps its ease). A callback at time t
// fires once, in the frame the sequence reaches t; an empty sequence with one callback fires
// it in the next tween update.

#include <functional>

#include "engine/Tween.h"

namespace engine {

class Sequence : public Tween {
  public:
    Sequence() = default;
    explicit Sequence(TweenId id) : Tween(id) {}

    // At the current end of the sequence.
    Sequence& Append(Tween tween);
    // At the start of the element added last.
    Sequence& Join(Tween tween);
    // At `at` seconds from the start of the sequence.
    Sequence& Insert(float at, Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);

    Sequence& SetDelay(float seconds) {
        Tween::SetDelay(seconds);
        return *this;
    }
    Sequence& SetUnscaled(bool unscaled = true) {
        Tween::SetUnscaled(unscaled);
        return *this;
    }
    Sequence& SetTarget(GameObject* target) {
        Tween::SetTarget(target);
        return *this;
    }
    Sequence& OnUpdate(std::function<void()> fn) {
        Tween::OnUpdate(std::move(fn));
        return *this;
    }
    Sequence& OnComplete(std::function<void()> fn) {
        Tween::OnComplete(std::move(fn));
        return *this;
    }

    // Seconds from start to end (delay not included).
    float Duration() const;
};

}  // namespace engine
