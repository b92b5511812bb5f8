#pragma once
// Scene catalogue of the pictures that collected mission pieces show on their way to the
// display.

#include <vector>

#include "_GamePlay/MissionSprite.h"
#include "engine/Component.h"

namespace game {

class SpriteContainer;

class MissionCollectContainer : public engine::Component {
public:
    std::vector<MissionSprite> missionSprites;

    // The first entry of that kind that has a picture at position `value`; null otherwise
    // (a negative value finds nothing).
    engine::SpritePtr GetSpriteOrNull(EID id, int value) const;

    // Pictures a value can choose: one per block colour, which also covers the picture numbers
    // of colourless pieces (a tablet's size, 0-4).
    static constexpr int kValues = 6;
    // One entry per kind with the picture its mission slot shows: a block of that colour for
    // NORMAL, the kind's mission icon for every other kind whatever the value, so a flying
    // piece looks like the slot it lands on.
    void FillFrom(const SpriteContainer& sprites);
};

}  // namespace game
