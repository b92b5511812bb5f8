#pragma once
// Animator glue: leaving a chameleon's colour-change state ends the change.

#include "engine/AnimatorStateListener.h"
#include "engine/Component.h"

namespace game {

class ChameleonController : public engine::Component, public engine::AnimatorStateListener {
public:
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};

}  // namespace game
