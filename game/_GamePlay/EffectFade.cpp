/*
 * Sets scale and alpha each frame from the elapsed time and holds the end values afterwards.
 */
#include "_GamePlay/EffectFade.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"

namespace game {

void EffectFade::Update() {
    elapsed += engine::Time::deltaTime();
    // A duration of zero or less goes straight to the end instead of dividing.
    const float t = duration > 0 ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
    const float s = startScale + (endScale - startScale) * t;
    gameObject()->SetLocalScale({s, s, 1});
    if (auto* r = gameObject()->GetComponent<engine::SpriteRenderer>()) r->color.a = startAlpha * (1 - t);
}

}  // namespace game
