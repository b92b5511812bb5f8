#pragma once
// Animator glue: entering a colour bomb's state shakes the board a little (0.5 s, 0.05).

#include "engine/AnimatorStateListener.h"
#include "engine/Component.h"

namespace game {

class NormalRainbowControll : public engine::Component, public engine::AnimatorStateListener {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};

}  // namespace game
