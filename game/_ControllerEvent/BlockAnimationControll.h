#pragma once
// Animator glue on a block's states: resets the "Move" trigger on entering and leaving, and
// readies a chameleon's colour change on entering.

#include "engine/AnimatorStateListener.h"
#include "engine/Component.h"

namespace game {

class BlockAnimationControll : public engine::Component, public engine::AnimatorStateListener {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};

}  // namespace game
