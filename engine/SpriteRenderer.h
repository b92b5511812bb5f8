#pragma once
// Draws a sprite at its object's transform, ordered by sorting layer, then sorting order.

#include <string>

#include "engine/Component.h"
#include "engine/Material.h"
#include "engine/Sprite.h"
#include "engine/Vector.h"

namespace engine {

// How a sprite meets sprite masks (the tutorial's dark mask).
enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

class SpriteRenderer final : public Component {
public:
    SpritePtr sprite;
    Color color{};
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;
    Vec2 size{1, 1};  // world units at scale 1
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
    MaterialPtr material;  // shared effect values (a shine band); none by default
};

}  // namespace engine
