/*
 * Adds up time and, past the interval, creates one particle at each living trail object.
 */
#include "_GamePlay/MissileParticleCreater.h"

#include "engine/Templates.h"
#include "engine/Time.h"

namespace game {

void MissileParticleCreater::FixedUpdate() {
    preTime += engine::Time::deltaTime();
    if (preTime <= particleCreateTime) return;
    // The overshoot is dropped, even when inactive: steps of 0.04 s with the default 0.1 s give a
    // particle every 0.12 s.
    preTime = 0;
    if (!isActive || particle.empty()) return;
    for (const auto& h : missileObject) {
        engine::GameObject* behind = h.get();
        if (!behind) continue;
        if (engine::GameObject* p = engine::Templates::Instantiate(particle, behind)) p->SetLocalPosition({0, 0, 0});
    }
}

}  // namespace game
