/*
 * Fits a toggle's icon into its square box and resets its placement whenever the sprite changes.
 */
#include "_UI/TogglesStatus.h"

#include <algorithm>

namespace game {

engine::Vec2 TogglesStatus::FitIcon(engine::Vec2 native) {
    if (!(native.x > 0) || !(native.y > 0)) return {kIconBox, kIconBox};
    // A 140 by 70 sprite gives min(0.5, 1) = 0.5, so 70 by 35.
    const float f = std::min(kIconBox / native.x, kIconBox / native.y);
    return {f * native.x, f * native.y};
}

void TogglesStatus::Setsprite(engine::SpritePtr sprite, engine::Vec2 native) {
    _myStatus.image = std::move(sprite);
    iconSize = FitIcon(native);
    localPosition = {0, 0};
    rotation = 0;
}

}  // namespace game
