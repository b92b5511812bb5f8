#pragma once
// How the world maps to the screen: an orthographic view centred on `center`, showing
// 2 * orthoSize world units of height in `pixelHeight` pixels.

#include "engine/Vector.h"

namespace engine {

struct RenderView {
    Vec2 center{};
    float orthoSize = 5;
    int pixelWidth = 1080;
    int pixelHeight = 1920;

    float PixelsPerUnit() const { return static_cast<float>(pixelHeight) / (2 * orthoSize); }
    // Screen pixels with y down (drawing).
    Vec2 WorldToPixel(Vec2 w) const {
        const float ppu = PixelsPerUnit();
        return {(w.x - center.x) * ppu + pixelWidth / 2.0f, pixelHeight / 2.0f - (w.y - center.y) * ppu};
    }
    // Screen pixels with y up (input), as pointer events carry them.
    Vec2 ScreenToWorld(Vec2 s) const {
        const float ppu = PixelsPerUnit();
        return {(s.x - pixelWidth / 2.0f) / ppu + center.x, (s.y - pixelHeight / 2.0f) / ppu + center.y};
    }
    Vec2 WorldToScreen(Vec2 w) const {
        const float ppu = PixelsPerUnit();
        return {(w.x - center.x) * ppu + pixelWidth / 2.0f, (w.y - center.y) * ppu + pixelHeight / 2.0f};
    }
};

}  // namespace engine
