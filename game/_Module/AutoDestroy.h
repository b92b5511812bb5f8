#pragma once
// Removes its object after a random delay drawn at start, through the scene's pool.

#include "engine/Component.h"

namespace game {

class AutoDestroy : public engine::Component {
public:
    float minTime = 0;
    float maxTime = 1;
    float destroyTime = 0;

    void Start() override;
    void DestroySelf();
};

}  // namespace game
