/*
 * Shakes the board on state entry by way of the AnimEventListener on the animated object; without
 * that component there is no shake.
 */
#include "_ControllerEvent/NormalRainbowControll.h"

#include "_ControllerEvent/AnimEventListener.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"

namespace game {

void NormalRainbowControll::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    if (auto* events = animator.gameObject()->GetComponent<AnimEventListener>()) events->BoardShaking(0.5f, 0.05f);
}

}  // namespace game
