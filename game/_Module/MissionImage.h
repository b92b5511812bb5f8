#pragma once
// The mission icon of one kind.

#include "_Module/EID.h"
#include "engine/Sprite.h"

namespace game {

struct MissionImage {
    EID eID = EID::NONE;
    engine::SpritePtr MissionSprite;
};

}  // namespace game
