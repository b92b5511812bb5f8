/*
 * Measures the content against the view in the viewport's reference units and turns drags,
 * positions set from code and the spring back into moves of the content. Bounds supplies both
 * rectangles, Overshoot and normalizedPosition work from them, and the moves all end in
 * SetContentPosition, which raises onValueChanged. Between BeginDrag and EndDrag dragging_ holds
 * LateUpdate off, so the spring does not pull against the pointer.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace engine::ui {

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.get()) return v;
    return gameObject()->GetComponent<RectTransform>();
}

// Both rectangles on the screen, in reference units of the viewport's frame scale.
bool ScrollRect::Bounds(Rect* view, Rect* contentRect) const {
    RectTransform* v = View();
    RectTransform* c = content.get();
    if (!v || !c) return false;
    UiFrame vf, cf;
    Rect vr, cr;
    if (!v->Resolve(&vr, &vf) || !c->Resolve(&cr, &cf)) return false;
    const Rect vs = vf.Apply(vr), cs = cf.Apply(cr);
    // A zero scale counts as 1 to avoid dividing by zero. Both rectangles use the viewport's
    // scale, so their differences share one unit.
    const float sx = vf.scale.x != 0 ? vf.scale.x : 1, sy = vf.scale.y != 0 ? vf.scale.y : 1;
    *view = {vs.x / sx, vs.y / sy, vs.width / sx, vs.height / sy};
    *contentRect = {cs.x / sx, cs.y / sy, cs.width / sx, cs.height / sy};
    return true;
}

namespace {
// How far `c` (one axis: start, length) is past `v`; content smaller than the view keeps
// its start at the view's start (x: left, y: top).
float AxisOvershoot(float vStart, float vLen, float cStart, float cLen, bool topAligned) {
    // Top aligned, a view 0..100 and content of length 40 at 50 give 90 - 100 = -10; subtracting
    // that raises the content to the top.
    if (cLen <= vLen) {
        if (topAligned) return (cStart + cLen) - (vStart + vLen);
        return cStart - vStart;
    }
    // View 0..100, content 250 long: a start at 20 gives 20, a start at -170 ends at 80 and gives
    // -20. Subtracting the result closes the gap in both cases.
    if (cStart > vStart) return cStart - vStart;
    if (cStart + cLen < vStart + vLen) return (cStart + cLen) - (vStart + vLen);
    return 0;
}
}  // namespace

Vec2 ScrollRect::Overshoot(Vec2 extra) const {
    Rect v, c;
    if (!Bounds(&v, &c)) return {0, 0};
    c.x += extra.x;
    c.y += extra.y;
    Vec2 o{0, 0};
    if (horizontal) o.x = AxisOvershoot(v.x, v.width, c.x, c.width, false);
    if (vertical) o.y = AxisOvershoot(v.y, v.height, c.y, c.height, true);
    return o;
}

Vec2 ScrollRect::normalizedPosition() const {
    Rect v, c;
    if (!Bounds(&v, &c)) return {0, 0};
    auto axis = [](float vStart, float vLen, float cStart, float cLen) {
        // Content that fits has no scroll range, and this branch also keeps the division below
        // from a zero divisor.
        if (cLen <= vLen) return vStart > cStart ? 1.0f : 0.0f;
        // View 0..100, content 250 long starting at -60: 60 / 150 = 0.4. The result is not
        // clamped, so stretched content reads below 0 or above 1.
        return (vStart - cStart) / (cLen - vLen);
    };
    return {axis(v.x, v.width, c.x, c.width), axis(v.y, v.height, c.y, c.height)};
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
    Rect v, c;
    RectTransform* ct = content.get();
    if (!Bounds(&v, &c) || !ct) return;
    Vec2 delta{0, 0};
    // The inverse of normalizedPosition: 0.4 with 150 hidden puts the start 60 before the view's.
    // An axis whose content fits is left alone.
    if (c.width > v.width) delta.x = (v.x - (c.width - v.width) * std::clamp(p.x, 0.0f, 1.0f)) - c.x;
    if (c.height > v.height) delta.y = (v.y - (c.height - v.height) * std::clamp(p.y, 0.0f, 1.0f)) - c.y;
    SetContentPosition(ct->anchoredPosition() + delta);
}

void ScrollRect::SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }
void ScrollRect::SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, normalizedPosition().y}); }

void ScrollRect::SetContentPosition(Vec2 p) {
    RectTransform* ct = content.get();
    if (!ct) return;
    const Vec2 before = ct->anchoredPosition();
    // An unchanged position raises no event, so a listener that sets the same position again does
    // not recurse.
    if (before == p) return;
    ct->SetAnchoredPosition(p);
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::MoveContent(Vec2 delta) {
    RectTransform* ct = content.get();
    if (!ct) return;
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    if (movementType == MovementType::Clamped) {
        // Tries the move first, then takes off the excess: a delta of 30 with 10 left overshoots
        // by 20 and becomes 10.
        const Vec2 o = Overshoot(delta);
        delta = delta - o;
    } else if (movementType == MovementType::Elastic) {
        // Past the bounds the content follows the pointer at half speed.
        const Vec2 o = Overshoot(delta), before = Overshoot();
        auto soften = [](float d, float over, float was) {
            // Moves that stay inside or do not increase the stretch keep full speed.
            if (over == 0 || std::abs(over) <= std::abs(was)) return d;
            // From was = 0, a delta of 30 that ends 20 past the bound has 10 inside, so it becomes
            // 10 + 20 / 2 = 20.
            const float inside = d - (over - was);
            return inside + (d - inside) * 0.5f;
        };
        delta = {soften(delta.x, o.x, before.x), soften(delta.y, o.y, before.y)};
    }
    SetContentPosition(ct->anchoredPosition() + delta);
}

void ScrollRect::Drag(Vec2 screenDelta) {
    RectTransform* v = View();
    UiFrame f;
    if (!v || !v->Resolve(nullptr, &f)) return;
    MoveContent({screenDelta.x / (f.scale.x != 0 ? f.scale.x : 1), screenDelta.y / (f.scale.y != 0 ? f.scale.y : 1)});
}

void ScrollRect::LateUpdate() {
    RectTransform* ct = content.get();
    if (!ct || dragging_ || movementType == MovementType::Unrestricted) return;
    const Vec2 o = Overshoot();
    if (o.x == 0 && o.y == 0) return;
    if (movementType == MovementType::Clamped) {
        SetContentPosition(ct->anchoredPosition() - o);
        return;
    }
    // Springs back; the last bit snaps.
    const float k = std::min(1.0f, Time::unscaledDeltaTime() / std::max(elasticity, 1e-3f));
    Vec2 step = o * k;
    // Without the snap the gap would shrink by a fraction each frame and keep raising
    // onValueChanged.
    if (std::abs(o.x) < 0.5f) step.x = o.x;
    if (std::abs(o.y) < 0.5f) step.y = o.y;
    SetContentPosition(ct->anchoredPosition() - step);
}

}  // namespace engine::ui
