#pragma once
// Makes the board's hit effects. The registered effects come with the presentation; until an
// entry matches, a request shows nothing.

#include "_Module/EColor.h"
#include "_Module/EID.h"
#include "_Module/Singleton.h"
#include "engine/Vector.h"

namespace game {

class ParticleManager : public Singleton<ParticleManager> {
public:
    void ShowParticle(EID id, EColor color, int hp, engine::Vec3 position) {}
    // The colour-bomb strike at a reached block.
    void CreateRainbowActivePartice(engine::Vec3 position) {}
    // The bursts of the two time bombs going off.
    void CreateActiveTimeIcePartice(engine::Vec3 position) {}
    void CreateActiveTimeLavaPartice(engine::Vec3 position) {}
};

}  // namespace game
