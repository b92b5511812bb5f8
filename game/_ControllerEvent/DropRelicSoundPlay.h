#pragma once
// Animator glue: leaving the state plays the relic landing sound (63).

#include "engine/AnimatorStateListener.h"
#include "engine/Component.h"

namespace game {

class DropRelicSoundPlay : public engine::Component, public engine::AnimatorStateListener {
public:
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};

}  // namespace game
