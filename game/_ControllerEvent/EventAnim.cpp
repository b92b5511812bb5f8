/*
 * Destroys the animated object itself, not its parent, when the state is left.
 */
#include "_ControllerEvent/EventAnim.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"

namespace game {

void EventAnim::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    engine::GameObject::Destroy(animator.gameObject());
}

}  // namespace game
