/*
 * Deactivates the animated object's parent, without destroying it, when the state is left; a
 * missing parent is skipped.
 */
#include "_ControllerEvent/SetActiveParent.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"

namespace game {

void SetActiveParent::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    if (engine::GameObject* parent = animator.gameObject()->parent()) parent->SetActive(false);
}

}  // namespace game
