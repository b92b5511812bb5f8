#pragma once
// The trail of a homing fish: every particleCreateTime seconds a new particle behind each of
// the fish's trail points.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace game {

class MissileParticleCreater : public engine::Component {
public:
    std::string particle;  // template of one trail particle; none makes no trail
    std::vector<engine::Handle<engine::GameObject>> missileObject;
    float particleCreateTime = 0.1f;
    bool isActive = true;
    float preTime = 0;

    void FixedUpdate() override;
};

}  // namespace game
