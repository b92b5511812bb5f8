#pragma once
// A tablet lying under the pieces of its area; its large picture is drawn by this object.

#include "_GamePlay/_GameBlock/BigObject.h"
#include "engine/Sprite.h"

namespace game {

class Tablet : public BigObject {
public:
    void SetSprite(engine::SpritePtr sprite);
};

}  // namespace game
