/*
 * On state entry, has the DuckPond on the animated object set its sorting layers; other objects
 * are unaffected.
 */
#include "_ControllerEvent/DuckController.h"

#include "_GamePlay/_GameBlock/DuckPond.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"

namespace game {

void DuckController::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    if (auto* pond = animator.gameObject()->GetComponent<DuckPond>()) pond->DuckSortingLayer();
}

}  // namespace game
