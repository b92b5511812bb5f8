#include "_ControllerEvent/LavaController.h"

#include <algorithm>

#include "engine/Animator.h"
#include "engine/GameObject.h"

namespace game {

void LavaController::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) {
    engine::GameObject* self = animator.gameObject();
    sprite = self->GetComponent<engine::SpriteRenderer>();
    const bool up = animator.GetBool("UP"), down = animator.GetBool("DOWN"), right = animator.GetBool("RIGHT");
    alongY_ = up || down;
    const engine::Vec3 at = self->localPosition();
    const float here = alongY_ ? at.y : at.x;
    const float offset = up ? -kSlide : down ? kSlide : right ? -kSlide : kSlide;
    position = {state.length, here, 0, 0};
    positionF = {0, here + offset, 0, 0};
    // A new slide every time: the keys of an earlier slide would pull this one to that cell.
    curve = engine::AnimationCurve();
    curve.AddKey(positionF);
    curve.AddKey(position);
    if (engine::SpriteRenderer* r = sprite.get()) r->sortingOrder -= 1;
}

void LavaController::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state) {
    engine::GameObject* self = animator.gameObject();
    // The keys are in seconds of the state; one play runs the whole slide.
    const float t = std::clamp(state.normalizedTime, 0.0f, 1.0f) * state.length;
    const engine::Vec3 at = self->localPosition();
    const float v = curve.Evaluate(t);
    self->SetLocalPosition(alongY_ ? engine::Vec3{at.x, v, 0} : engine::Vec3{v, at.y, 0});
}

void LavaController::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    if (engine::SpriteRenderer* r = sprite.get()) r->sortingOrder += 1;
    for (const char* way : {"UP", "DOWN", "LEFT", "RIGHT"}) animator.SetBool(way, false);
}

}  // namespace game
