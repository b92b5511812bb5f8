/*
 * Starts the shine of an item when an animator state is entered.
 */
#include "_ControllerEvent/CallShining.h"

#include "_GamePlay/ShiningItem.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"

namespace game {

void CallShining::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    engine::GameObject* self = animator.gameObject();
    ShiningItem* shine = self->GetComponent<ShiningItem>();
    // Children are searched only when the object itself has no ShiningItem; if none is found,
    // nothing happens.
    if (!shine) shine = self->GetComponentInChildren<ShiningItem>(true);
    if (shine) shine->StartShine();
}

}  // namespace game
