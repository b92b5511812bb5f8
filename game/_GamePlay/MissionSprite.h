#pragma once
// The pictures of one mission kind's flying item, chosen by a value (a colour, or a picture
// number for colourless pieces).

#include <string>
#include <vector>

#include "_Module/EID.h"
#include "engine/Sprite.h"

namespace game {

struct MissionSprite {
    std::string name;
    EID ID = EID::NONE;
    std::vector<engine::SpritePtr> values;
};

}  // namespace game
