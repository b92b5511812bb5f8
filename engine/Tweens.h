#pragma once
// Making tweens, and the operations over all tweens of an object.
//
// The object helpers tween the transform (start value read when the tween starts) with the
// object as target. Durations below zero count as zero; a zero-length tween jumps to its end
// in the next tween update. A null object gives an inactive tween.

#include <functional>

#include "engine/Sequence.h"
#include "engine/Tween.h"
#include "engine/Vector.h"

namespace engine {

class GameObject;

class Tweens {
  public:
    static Tween Move(GameObject* obj, Vec3 to, float duration);            // world position
    static Tween MoveLocal(GameObject* obj, Vec3 to, float duration);       // local position
    static Tween Scale(GameObject* obj, Vec3 to, float duration);           // local scale
    static Tween Rotate(GameObject* obj, float toDegrees, float duration);  // local z rotation
    // Any float: from getter() at the start to `to`. No target unless SetTarget is called.
    static Tween Float(std::function<float()> getter, std::function<void(float)> setter, float to,
                       float duration);
    static Sequence NewSequence();

    // The top-level tweens and sequences whose target is `target`; returns how many.
    static int KillAll(GameObject* target, bool complete = false);
    static int PauseAll(GameObject* target);
    static int PlayAll(GameObject* target);
    // Every tween, none completed (a board reset).
    static void KillEverything();
    // Room for this many tweens and sequences without growing during play.
    static void SetCapacity(int tweens, int sequences);
    // Top-level tweens and sequences still running or paused.
    static int ActiveCount();
};

}  // namespace engine
