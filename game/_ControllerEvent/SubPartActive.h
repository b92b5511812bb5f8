#pragma once
// Animator glue: when the state it listens to is left, its object hides. On the parts of a
// big side object this ends the part's damage.

#include "engine/AnimatorStateListener.h"
#include "engine/Component.h"

namespace game {

class SubPartActive : public engine::Component, public engine::AnimatorStateListener {
public:
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};

}  // namespace game
