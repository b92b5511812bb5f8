#include "_GamePlay/_GameBlock/Tablet.h"

#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"

namespace game {

void Tablet::SetSprite(engine::SpritePtr sprite) {
    if (auto* r = gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true)) r->sprite = std::move(sprite);
}

}  // namespace game
