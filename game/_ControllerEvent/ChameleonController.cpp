/*
 * Passes the end of an animator state on to the ChameleonBlock on the animated object; an object
 * without one is left alone.
 */
#include "_ControllerEvent/ChameleonController.h"

#include "_GamePlay/_GameBlock/ChameleonBlock.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"

namespace game {

void ChameleonController::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    if (auto* chameleon = animator.gameObject()->GetComponent<ChameleonBlock>()) chameleon->ChameleonAnimEnd();
}

}  // namespace game
