#pragma once
// Animator glue: entering the state puts a duck pond's pieces on their sorting layers.

#include "engine/AnimatorStateListener.h"
#include "engine/Component.h"

namespace game {

class DuckController : public engine::Component, public engine::AnimatorStateListener {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};

}  // namespace game
