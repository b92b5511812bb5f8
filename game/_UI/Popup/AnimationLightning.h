#pragma once
// The bolt of a tutorial page: its tip shoots from the start point to the end point at
// `Speed`, the end particle shows when the tip arrives, the bolt holds until `ParticleEndTime`,
// then its tail is drawn in behind the tip and the bolt and the particle hide.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/LineRenderer.h"
#include "engine/Routine.h"
#include "engine/Vector.h"

namespace game {

class AnimationLightning : public engine::Component {
public:
    engine::Handle<engine::LineRenderer> mLineRenderer;
    engine::Vec3 mStartPosition{};
    engine::Vec3 mEndPosition{};
    float ParticleEndTime = 0.5f;
    float Speed = 10.0f;
    engine::Handle<engine::GameObject> Particle;

    void Awake() override;
    void StartLightningAnimation();

private:
    engine::Routine Shoot();
    engine::RoutineId routine_ = 0;
};

}  // namespace game
