#pragma once
// The centre piece of a gear: it shows the gear's turning direction, and a press on it
// reverses the gear's next turn.

#include "_GamePlay/_GameBlock/ObstacleBlock.h"
#include "engine/Animator.h"
#include "engine/Handle.h"

namespace game {

class Gear;

class GearCore : public ObstacleBlock {
public:
    engine::Handle<Gear> gear;
    engine::Handle<engine::Animator> gearCoreAnimator;
    engine::Handle<engine::SpriteRenderer> renderer;

    void SettingGear(Gear* g) { gear = g; }
    // Any time, whatever the turn loop is doing.
    void OnPointerDown() override;
    void SetHighlight(bool value) override;
};

}  // namespace game
