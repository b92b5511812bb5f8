#pragma once
// Animator glue: entering the state starts the shine of the item on the object, or else of
// the first one among its children.

#include "engine/AnimatorStateListener.h"
#include "engine/Component.h"

namespace game {

class CallShining : public engine::Component, public engine::AnimatorStateListener {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};

}  // namespace game
