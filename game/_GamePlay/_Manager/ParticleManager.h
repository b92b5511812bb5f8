#pragma once
// The stage's catalogue of one-shot particle effects: a piece reports its kind, colour and hit
// points where it popped and gets the matching effect. Also makes the hint arrows and the
// bursts of the score stars, the time bombs and the colour-bomb strikes. Every effect is a new
// object from its template (by name); a missing template shows nothing.

#include <string>
#include <vector>

#include "_Module/EColor.h"
#include "_Module/EDirection.h"
#include "_Module/EID.h"
#include "_Module/Singleton.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Vector.h"

namespace game {

struct ParticleColorMatrix {
    EColor color = EColor::NONE;
    std::vector<std::string> particleObj;  // templates by hit points: index 0, 1, 2 ...
};

struct ParticlePrefab {
    std::string name;  // a label
    EID id = EID::NONE;
    std::vector<ParticleColorMatrix> particleColors;
};

class ParticleManager : public Singleton<ParticleManager> {
public:
    static constexpr float kHintOffset = 0.4f;

    engine::Handle<engine::GameObject> particleTransform;
    std::vector<ParticlePrefab> particles;
    std::string hintParticle;
    std::string scoreStarParticle;
    std::string activeTimeBombIce;
    std::string activeTimeBombLava;
    std::string rainbowActiveParticle;

    // The first entry of that id and colour whose list reaches index hp; a shorter list lets the
    // search go on with the next colour entry, then the next catalogue entry.
    void ShowParticle(EID id, EColor color, int hp, engine::Vec3 position);
    // The template ShowParticle would use; empty when none matches.
    const std::string* FindParticle(EID id, EColor color, int hp) const;

    // A hint arrow beside a block at `position`, pointing toward the swap direction.
    engine::GameObject* CreateParticles(engine::Vec3 position, EDirection direction);
    void DestroyParticle(engine::GameObject* piece);

    void CreateStarPartice(engine::Vec3 position) { NewAt(scoreStarParticle, position); }
    void CreateActiveTimeIcePartice(engine::Vec3 position) { NewAt(activeTimeBombIce, position); }
    void CreateActiveTimeLavaPartice(engine::Vec3 position) { NewAt(activeTimeBombLava, position); }
    void CreateRainbowActivePartice(engine::Vec3 position) { NewAt(rainbowActiveParticle, position); }

private:
    engine::GameObject* NewAt(const std::string& name, engine::Vec3 position, engine::GameObject* parent = nullptr);
};

}  // namespace game
