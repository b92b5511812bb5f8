/*
 * Turns a phase that loops once per period into the picture's offset along the direction the
 * animator's bools give.
 */
#include "_GamePlay/_Tutorial/TutorialHand.h"

#include <algorithm>

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace game {

void TutorialHand::Update() {
    engine::GameObject* p = picture.get();
    const engine::Animator* a = animator.get();
    if (!p || !a) return;
    engine::Vec3 way{0, 0, 0};
    if (a->GetBool("Up")) way = {0, 1, 0};
    else if (a->GetBool("Down")) way = {0, -1, 0};
    else if (a->GetBool("Left")) way = {-1, 0, 0};
    else if (a->GetBool("Right")) way = {1, 0, 0};
    phase_ += engine::Time::deltaTime() / kPeriod;
    if (phase_ >= 1) phase_ -= 1;
    // Most of the period sliding, a short rest at the neighbour.
    const float t = std::min(phase_ / 0.75f, 1.0f) * cell;
    // With cell 0.8, phase 0.375 gives an offset of 0.4, and from 0.75 on it stays at 0.8.
    p->SetLocalPosition({way.x * t, way.y * t, 0});
}

}  // namespace game
