/*
 * Leaving a listened state deactivates the whole object, whichever state it was, since both
 * arguments are ignored.
 */
#include "_ControllerEvent/SubPartActive.h"

#include "engine/GameObject.h"

namespace game {

void SubPartActive::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&) { gameObject()->SetActive(false); }

}  // namespace game
