#pragma once
// Grows (or shrinks) its object from startScale to endScale and fades its sprite out over
// `duration` seconds: the motion of the one-shot bursts and the big bomb rings.

#include "engine/Component.h"

namespace game {

class EffectFade : public engine::Component {
public:
    float duration = 0.4f;
    float startScale = 0.6f;
    float endScale = 1.3f;
    float startAlpha = 1;
    float elapsed = 0;

    void Update() override;
};

}  // namespace game
