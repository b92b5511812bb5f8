#pragma once
// Callbacks of an animator's states: entered, every frame it runs, left. Registered on an
// Animator for one state or for all of them (Animator::AddStateListener).

#include "engine/AnimatorStateInfo.h"

namespace engine {

class Animator;

class AnimatorStateListener {
  public:
    virtual ~AnimatorStateListener() = default;
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) {}
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) {}
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& state) {}
};

}  // namespace engine
