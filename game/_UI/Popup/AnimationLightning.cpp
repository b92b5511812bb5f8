/*
 * Moves the two points of a line, first the tip and then the tail, from the start to the end
 * position. StartLightningAnimation resets both points and starts Shoot, which advances them frame
 * by frame and finally deactivates the object.
 */
#include "_UI/Popup/AnimationLightning.h"

#include <cmath>

#include "engine/Time.h"

namespace game {

namespace {
// `from` moved toward `to` by `step`, or onto it when it is not farther than that.
engine::Vec3 Toward(engine::Vec3 from, engine::Vec3 to, float step, bool* arrived) {
    const float dx = to.x - from.x, dy = to.y - from.y, dz = to.z - from.z;
    const float d = std::sqrt(dx * dx + dy * dy + dz * dz);
    // Also catches a distance of 0, which would otherwise be divided by below when the step is 0.
    if (d <= step) {
        *arrived = true;
        return to;
    }
    *arrived = false;
    // From (0, 0, 0) to (3, 4, 0) with step 1, d is 5 and k is 0.2, giving (0.6, 0.8, 0).
    const float k = step / d;
    return {from.x + dx * k, from.y + dy * k, from.z + dz * k};
}

float SqrDistance(engine::Vec3 a, engine::Vec3 b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}
}  // namespace

void AnimationLightning::Awake() { mLineRenderer = gameObject()->GetComponent<engine::LineRenderer>(); }

void AnimationLightning::StartLightningAnimation() {
    engine::LineRenderer* line = mLineRenderer.get();
    if (!line) return;
    line->SetPosition(0, mStartPosition);
    line->SetPosition(1, mStartPosition);
    // An earlier run must end first, or two routines would move the same points.
    if (routine_ != 0) StopCoroutine(routine_);
    routine_ = StartCoroutine(Shoot());
}

engine::Routine AnimationLightning::Shoot() {
    co_await engine::NextFrame();
    float clock = 0;
    // Time, not arrival, ends this phase: at speed 10 and 0.5 s the tip covers about 5 units. Once
    // there, it is set to the end point again each frame.
    while (clock < ParticleEndTime) {
        if (engine::LineRenderer* line = mLineRenderer.get()) {
            bool arrived = false;
            line->SetPosition(1, Toward(line->GetPosition(1), mEndPosition, Speed * engine::Time::deltaTime(), &arrived));
            if (arrived)
                if (engine::GameObject* p = Particle.get()) {
                    p->SetLocalPosition(mEndPosition);
                    p->SetActive(true);
                }
        }
        clock += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    while (true) {
        engine::LineRenderer* line = mLineRenderer.get();
        // The limit is on the squared distance, so it stands for 0.00001 units. A lost line ends
        // the routine as well.
        if (!line || SqrDistance(line->GetPosition(0), mEndPosition) < 1e-10f) {
            if (engine::GameObject* p = Particle.get()) p->SetActive(false);
            // Cleared before the object goes inactive, so the next start does not try to stop a
            // finished routine.
            routine_ = 0;
            gameObject()->SetActive(false);  // stops this routine too
            co_return;
        }
        bool arrived = false;
        line->SetPosition(0, Toward(line->GetPosition(0), mEndPosition, Speed * engine::Time::deltaTime(), &arrived));
        co_await engine::NextFrame();
    }
}

}  // namespace game
