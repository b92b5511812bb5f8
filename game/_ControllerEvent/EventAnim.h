#pragma once
// Animator glue: leaving the state destroys the animated object.

#include "engine/AnimatorStateListener.h"
#include "engine/Component.h"

namespace game {

class EventAnim : public engine::Component, public engine::AnimatorStateListener {
public:
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};

}  // namespace game
