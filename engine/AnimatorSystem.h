#pragma once
// Steps every enabled Animator on an active object once per frame, on scaled time, after the
// tweens (Runtime::Step). Animators enrol themselves when first enabled.

#include <vector>

#include "engine/Handle.h"

namespace engine {

class Animator;

class AnimatorSystem {
  public:
    void Register(Animator* animator);
    void Tick(float dt);
    void Clear();
    size_t Count() const { return animators_.size(); }

  private:
    std::vector<Handle<Animator>> animators_;
};

}  // namespace engine
