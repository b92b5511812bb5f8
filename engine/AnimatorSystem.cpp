/*
 * Keeps animators by handle and steps the active ones in the order they enrolled, dropping dead
 * handles after each pass.
 */
#include "engine/AnimatorSystem.h"

#include <algorithm>

#include "engine/Animator.h"

namespace engine {

void AnimatorSystem::Register(Animator* animator) {
    if (animator) animators_.emplace_back(animator);
}

void AnimatorSystem::Tick(float dt) {
    const size_t n = animators_.size();  // animators enrolled during the pass start next frame
    for (size_t i = 0; i < n; ++i) {
        Animator* a = animators_[i].get();
        if (a && a->isActiveAndEnabled()) a->Step(dt);
    }
    // Done after the loop, since erasing during it would shift entries not yet stepped.
    animators_.erase(std::remove_if(animators_.begin(), animators_.end(),
                                    [](const Handle<Animator>& h) { return !h; }),
                     animators_.end());
}

void AnimatorSystem::Clear() {
    animators_.clear();
}

}  // namespace engine
