#pragma once
// Removes its particle object Timer seconds after the object was made.

#include "engine/Component.h"
#include "engine/Routine.h"

namespace game {

class ParticleUnit : public engine::Component {
public:
    float Timer = 0.5f;
    void Start() override;

private:
    engine::Routine Life();
};

}  // namespace game
