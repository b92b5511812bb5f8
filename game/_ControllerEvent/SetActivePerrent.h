#pragma once
// Animator glue, the same as SetActiveParent: leaving the state hides the parent of the
// animated object.

#include "engine/AnimatorStateListener.h"
#include "engine/Component.h"

namespace game {

class SetActivePerrent : public engine::Component, public engine::AnimatorStateListener {
public:
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};

}  // namespace game
