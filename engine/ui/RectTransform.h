#pragma once
// A user-interface node's rectangle inside its parent's: anchors (0..1 of the parent),
// pivot (0..1 of itself), the size beyond the anchors' span (`sizeDelta`) and the pivot's
// offset from the anchors, in reference units of the canvas. The offset is the object's local
// position, so tweens that move objects move nodes too; the object's local scale scales the
// node (and everything below it) about its pivot. Rotation is not applied to nodes.
//
// A node belongs to the nearest Canvas above it (or on its own object); a canvas object's own
// rectangle is the whole canvas.

#include <optional>

#include "engine/Component.h"
#include "engine/Rect.h"
#include "engine/Vector.h"

namespace engine {
class Canvas;
}

namespace engine::ui {

// A map of a node's frame to screen pixels: p -> p * scale + offset.
struct UiFrame {
    Vec2 scale{1, 1};
    Vec2 offset{0, 0};
    Vec2 Apply(Vec2 p) const { return {p.x * scale.x + offset.x, p.y * scale.y + offset.y}; }
    Rect Apply(const Rect& r) const {
        const Vec2 a = Apply(Vec2{r.x, r.y});
        return {a.x, a.y, r.width * scale.x, r.height * scale.y};
    }
};

class RectTransform final : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};

    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 p);

    // --- set-up shorthands
    // Anchored at one point of the parent (0..1), with this size; the pivot goes there too.
    RectTransform& At(Vec2 anchor, Vec2 size, Vec2 offset = {0, 0});
    // Fills the parent, less `inset` on every side.
    RectTransform& Stretch(float inset = 0);
    // Fills the parent between these anchors, less the insets (left, bottom, right, top).
    RectTransform& Span(Vec2 anchorMin, Vec2 anchorMax, float left = 0, float bottom = 0,
                        float right = 0, float top = 0);

    // The rectangle in the parent's frame, given the parent's rectangle.
    Rect LocalRect(const Rect& parent) const;
    // The rectangle in screen pixels (y up); nothing when the node is under no canvas.
    std::optional<Rect> ScreenRect() const;
    // The node's rectangle in its own frame and the map of that frame to the screen.
    bool Resolve(Rect* rect, UiFrame* frame) const;
    // The size in reference units (scale not applied); zero under no canvas.
    Vec2 RectSize() const;

    Canvas* canvas() const;
};

}  // namespace engine::ui
