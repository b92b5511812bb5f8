#pragma once
// A scroll view: `content` (a node under `viewport`, which clips it) moves under the pointer's
// drag along the allowed axes. Clamped keeps the content inside its bounds; elastic lets it
// stretch past them while dragged and springs back; unrestricted lets it go anywhere. The
// normalised position is 0..1 per axis (x 0 = left end shown, y 0 = bottom end shown) and can
// be set from code; `onValueChanged` fires whenever the content moves.

#include "engine/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class ScrollRect : public Component {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Handle<RectTransform> content;
    Handle<RectTransform> viewport;  // empty: this node
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds to spring most of the way back
    UiEvent<Vec2> onValueChanged;

    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 p);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetVerticalNormalizedPosition(float y);
    void SetHorizontalNormalizedPosition(float x);
    // Moves the content by this much (reference units), within the movement rule.
    void MoveContent(Vec2 delta);
    bool dragging() const { return dragging_; }

    // --- from the event system (screen pixels)
    void BeginDrag() { dragging_ = true; }
    void Drag(Vec2 screenDelta);
    void EndDrag() { dragging_ = false; }

    void LateUpdate() override;

private:
    RectTransform* View() const;
    // How far the content is past its bounds (reference units, in its parent's frame).
    Vec2 Overshoot(Vec2 extra = {0, 0}) const;
    bool Bounds(Rect* view, Rect* contentRect) const;
    void SetContentPosition(Vec2 p);
    bool dragging_ = false;
};

}  // namespace engine::ui
