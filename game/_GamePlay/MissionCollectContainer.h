#pragma once
// Scene catalogue of the pictures that collected mission pieces show on their way to the
// display.

#include <vector>

#include "_GamePlay/MissionSprite.h"
#include "engine/Component.h"

namespace game {

class MissionCollectContainer : public engine::Component {
public:
    std::vector<MissionSprite> missionSprites;

    // The first entry of that kind that has a picture at position `value`; null otherwise
    // (a negative value finds nothing).
    engine::SpritePtr GetSpriteOrNull(EID id, int value) const;
};

}  // namespace game
