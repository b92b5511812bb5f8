/*
 * Destroys the animated object's parent when the state is left, and does nothing for an object
 * without a parent.
 */
#include "_ControllerEvent/DestroyParent.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"

namespace game {

void DestroyParent::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    if (engine::GameObject* parent = animator.gameObject()->parent()) engine::GameObject::Destroy(parent);
}

}  // namespace game
