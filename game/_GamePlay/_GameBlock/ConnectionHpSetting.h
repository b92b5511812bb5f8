#pragma once
// One hit-point layer of a rope piece: its renderer and the picture it shows once reached.

#include "engine/Handle.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"

namespace game {

struct ConnectionHpSetting {
    engine::Handle<engine::SpriteRenderer> renderer;
    engine::SpritePtr hpSprite;
};

}  // namespace game
