/*
 * Places both heads from the animator's progress each frame, so the flight keeps no clock of its
 * own; outside the two flight states the heads are hidden and back at the centre.
 */
#include "_GamePlay/RocketFlight.h"

#include <algorithm>
#include <cmath>

#include "engine/Animator.h"

namespace game {

void RocketFlight::LateUpdate() {
    const auto* animator = gameObject()->GetComponent<engine::Animator>();
    if (!animator) return;
    const bool straight = animator->IsInState("NotX"), diagonal = animator->IsInState("X");
    const float t = straight || diagonal ? std::clamp(animator->normalizedTime(), 0.0f, 1.0f) : 0.0f;
    // Halfway through a diagonal flight this is 7.2 * 1.414 * 0.5, about 5.09 units.
    const float reach = (diagonal ? kReach * std::sqrt(2.0f) : kReach) * t;
    if (engine::GameObject* a = headA.get()) {
        a->SetActive(straight || diagonal);
        a->SetLocalPosition({reach, 0, 0});
    }
    if (engine::GameObject* b = headB.get()) {
        b->SetActive(straight || diagonal);
        b->SetLocalPosition({-reach, 0, 0});
    }
}

}  // namespace game
