/*
 * Keeps a block's "Move" trigger from outliving the state it was meant for. A trigger stays set
 * until a transition uses it, so one left over could start a further move later; it is therefore
 * cleared on both entry and exit.
 */
#include "_ControllerEvent/BlockAnimationControll.h"

#include "_GamePlay/_GameBlock/ChameleonBlock.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"

namespace game {

void BlockAnimationControll::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    animator.ResetTrigger("Move");
    if (auto* chameleon = animator.gameObject()->GetComponent<ChameleonBlock>()) chameleon->ChameleonAnimInit();
}

void BlockAnimationControll::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    animator.ResetTrigger("Move");
}

}  // namespace game
