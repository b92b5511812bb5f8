#pragma once
// The templates of the stage's effects, drawn from "effect:..." pictures: the line rockets of
// every colour, the big bomb and double colour-bomb effects with their explosions, the booster
// cursors, the particle bursts of the catalogue, the hint arrow, the floating score text and
// the mission-piece flight. Their animations (lengths and events) are built here too.

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class AnimationManager;
class ParticleManager;

class EffectTemplates {
public:
    // How long the counted effects run before their end event: the big combination effects
    // and a booster cursor.
    static constexpr float kBigEffectSeconds = 0.8f;
    static constexpr float kCursorSeconds = 0.5f;
    static constexpr float kRocketSeconds = 0.45f;

    static void Register();
    // Templates the stage takes from its object pool (parented to the effects' parent).
    static const std::vector<std::string>& PooledKeys();
    // The four booster cursors under `parent`, hidden until used.
    static void MakeCursors(AnimationManager& effects, engine::GameObject* parent);
    // The default particle catalogue: a burst in the piece's colour for every kind and hit
    // point, the rhombus shock ring, the colour-bomb sparks and the other bursts.
    static void FillCatalogue(ParticleManager& particles);
};

}  // namespace game
