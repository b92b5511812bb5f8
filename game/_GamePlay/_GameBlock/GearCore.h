#pragma once
// The centre piece of a gear; it shows the gear's turning direction.

#include "_GamePlay/_GameBlock/ObstacleBlock.h"
#include "engine/Handle.h"

namespace game {

class Gear;

class GearCore : public ObstacleBlock {
public:
    engine::Handle<Gear> gear;
};

}  // namespace game
