/*
 * On leaving the state, asks the AnimationListener on the animated object to play number 63;
 * without that component nothing plays.
 */
#include "_ControllerEvent/DropRelicSoundPlay.h"

#include "_GamePlay/AnimationListener.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"

namespace game {

void DropRelicSoundPlay::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    if (auto* listener = animator.gameObject()->GetComponent<AnimationListener>()) listener->Play(63);
}

}  // namespace game
