/*
 * Deactivates the animated object itself, without destroying it, when the state is left.
 */
#include "_ControllerEvent/SetActiveThie.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"

namespace game {

void SetActiveThie::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    animator.gameObject()->SetActive(false);
}

}  // namespace game
