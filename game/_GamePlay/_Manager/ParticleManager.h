#pragma once
// Makes the board's hit effects and the hint outline pieces. Hit effects come with the
// presentation; until then a hit request shows nothing.

#include "_Module/EColor.h"
#include "_Module/EDirection.h"
#include "_Module/EID.h"
#include "_Module/Singleton.h"
#include "engine/GameObject.h"
#include "engine/Vector.h"

namespace game {

class ParticleManager : public Singleton<ParticleManager> {
public:
    void ShowParticle(EID id, EColor color, int hp, engine::Vec3 position) {}
    // One edge piece of the hint outline on the given side of a cell centred at `position`.
    engine::GameObject* CreateParticles(engine::Vec3 position, EDirection side);
    void DestroyParticle(engine::GameObject* piece);
    // The colour-bomb strike at a reached block.
    void CreateRainbowActivePartice(engine::Vec3 position) {}
    // The bursts of the two time bombs going off.
    void CreateActiveTimeIcePartice(engine::Vec3 position) {}
    void CreateActiveTimeLavaPartice(engine::Vec3 position) {}
};

}  // namespace game
