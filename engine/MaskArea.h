#pragma once
// The sprite masks of the loaded scenes as seen through a view: rectangles in screen pixels,
// merged where they touch (a board's cells make a few row-long pieces) so that no pixel lies
// in two of them. Paints a picture clipped to the area, or to what lies outside it.

#include <functional>
#include <vector>

#include "engine/Draw2D.h"
#include "engine/Rect.h"
#include "engine/RenderView.h"
#include "engine/SpriteRenderer.h"

namespace engine {

class MaskArea {
public:
    struct Box {
        int x0, y0, x1, y1;  // pixels, y down, end exclusive
        bool operator==(const Box&) const = default;
    };

    // Every live, enabled SpriteMask.
    static MaskArea Collect(const RenderView& view);
    // World rectangles (x, y = bottom-left corner) seen through the view.
    MaskArea(std::vector<Rect> world, const RenderView& view);

    const std::vector<Box>& boxes() const { return boxes_; }
    // Runs `paint` (a picture lying within `bounds`) so it shows as `how` asks.
    void Paint(Draw2D& d, SpriteMaskInteraction how, const Box& bounds, const std::function<void()>& paint) const;

private:
    std::vector<Box> boxes_;
};

}  // namespace engine
