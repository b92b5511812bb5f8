#pragma once
// A node's picture: a sprite drawn to the node's rectangle, or without one a plain (rounded)
// panel of its colour; filled partly when `fillAmount` is below 1.

#include "engine/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

class Image final : public Graphic {
public:
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    SpritePtr sprite;
    float cornerRadius = 0;  // reference units; panels only
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;  // 0..1, from the left / bottom / top clockwise
    bool preserveAspect = false;

    void SetSprite(const std::string& id) { sprite = Sprite::Make(id); }
};

}  // namespace engine::ui
