/*
 * Derives a canvas's pixel rectangle, scale and reference size afresh on each call, so screen
 * changes need no notice.
 */
#include "engine/Canvas.h"

#include <algorithm>

#include "engine/Screen.h"

namespace engine {

Rect Canvas::ScreenRect() const {
    Rect area{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    if (fitSafeArea) area = Screen::safeArea();
    return {area.x + area.width * anchorMin.x, area.y + area.height * anchorMin.y,
            area.width * (anchorMax.x - anchorMin.x), area.height * (anchorMax.y - anchorMin.y)};
}

float Canvas::ScaleFactor() const {
    const Rect r = ScreenRect();
    const float rw = referenceResolution.x > 0 ? referenceResolution.x : 1;
    const float rh = referenceResolution.y > 0 ? referenceResolution.y : 1;
    // The smaller ratio lets the whole reference fit: a full 1080 by 2400 screen gives min(1,
    // 1.25) = 1, and Size is then 1080 by 2400.
    const float s = std::min(r.width / rw, r.height / rh);
    // Kept above zero because Size divides by it.
    return s > 0 ? s : 1e-3f;
}

Vec2 Canvas::Size() const {
    const Rect r = ScreenRect();
    const float s = ScaleFactor();
    return {r.width / s, r.height / s};
}

}  // namespace engine
