/*
 * Counts physics time up to a drawn interval, then draws the next interval and an animation from
 * one shared random source, and plays the pick only if the controller has a state of that name.
 */
#include "_UI/SkeletonCharacterController.h"

#include "_Module/EffectRandom.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace game {

const std::string* SkeletonCharacterController::PickFor(int r) const {
    if (r == 3) return &idle1;
    if (r == 0) return &action1;
    return nullptr;
}

void SkeletonCharacterController::Start() {
    if (!skeleton) skeleton = gameObject()->GetComponent<engine::Animator>();
}

void SkeletonCharacterController::FixedUpdate() {
    preTime += engine::Time::deltaTime();
    if (preTime <= animationTime) return;
    preTime = 0;
    engine::SeededRandom& random = EffectRandom::Source();
    // The upper bound follows the previous result: from 1.5 the next interval lies between 0.5 and
    // 2.0.
    animationTime = random.Range(0.5f, animationTime + 0.5f);
    const std::string* pick = PickFor(random.Range(0, 5));
    if (engine::Animator* a = skeleton.get(); a && pick && a->controller() && a->controller()->FindState(*pick) >= 0)
        a->Play(*pick);
}

}  // namespace game
