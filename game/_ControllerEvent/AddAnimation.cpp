/*
 * Fires the sky animator's "ClearAnim" trigger, if an animator is set.
 */
#include "_ControllerEvent/AddAnimation.h"

namespace game {

void AddAnimation::SkyAnimationStart() {
    if (engine::Animator* sky = SkyAnimator.get()) sky->SetTrigger("ClearAnim");
}

}  // namespace game
