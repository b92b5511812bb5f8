/*
 * Works out where a node lies, in its parent's frame and on screen. LocalRect does one level from
 * anchors, pivot, size and offset; Resolve repeats it from the canvas down, building the map to
 * pixels as it goes. ScreenRect and RectSize are views of that result. Nothing is cached, so each
 * call walks the parents again and sees the current positions and scales.
 */
#include "engine/ui/RectTransform.h"

#include <vector>

#include "engine/Canvas.h"
#include "engine/GameObject.h"

namespace engine::ui {

Vec2 RectTransform::anchoredPosition() const { return gameObject()->localPosition().xy(); }

void RectTransform::SetAnchoredPosition(Vec2 p) {
    // Keeps z, which the layout does not use.
    const Vec3 old = gameObject()->localPosition();
    gameObject()->SetLocalPosition({p.x, p.y, old.z});
}

RectTransform& RectTransform::At(Vec2 anchor, Vec2 size, Vec2 offset) {
    // With the pivot on the anchor, the offset is measured from matching points: anchor {1, 1} and
    // offset {-10, -10} put the top right corner 10 units inside the parent's.
    anchorMin = anchorMax = pivot = anchor;
    sizeDelta = size;
    SetAnchoredPosition(offset);
    return *this;
}

RectTransform& RectTransform::Stretch(float inset) { return Span({0, 0}, {1, 1}, inset, inset, inset, inset); }

RectTransform& RectTransform::Span(Vec2 aMin, Vec2 aMax, float left, float bottom, float right, float top) {
    anchorMin = aMin;
    anchorMax = aMax;
    pivot = {0.5f, 0.5f};
    // The insets become a negative size and a shift of the centre. In a parent 200 wide, left 10
    // and right 30 give size -40 and shift -10, so the node spans 10 to 170.
    sizeDelta = {-(left + right), -(bottom + top)};
    SetAnchoredPosition({(left - right) / 2, (bottom - top) / 2});
    return *this;
}

Rect RectTransform::LocalRect(const Rect& parent) const {
    const float ax0 = parent.x + parent.width * anchorMin.x;
    const float ay0 = parent.y + parent.height * anchorMin.y;
    const float ax1 = parent.x + parent.width * anchorMax.x;
    const float ay1 = parent.y + parent.height * anchorMax.y;
    const float w = ax1 - ax0 + sizeDelta.x;
    const float h = ay1 - ay0 + sizeDelta.y;
    // The pivot sits at the anchors' point given by the pivot, moved by the offset.
    const Vec2 off = anchoredPosition();
    const float px = ax0 + (ax1 - ax0) * pivot.x + off.x;
    const float py = ay0 + (ay1 - ay0) * pivot.y + off.y;
    // Steps back from the pivot to the lower left corner.
    return {px - w * pivot.x, py - h * pivot.y, w, h};
}

Canvas* RectTransform::canvas() const {
    for (const GameObject* g = gameObject(); g; g = g->parent())
        if (auto* c = g->GetComponent<Canvas>()) return c;
    return nullptr;
}

bool RectTransform::Resolve(Rect* rect, UiFrame* frame) const {
    // The chain from the canvas object down to this node.
    std::vector<const GameObject*> chain;
    const Canvas* cv = nullptr;
    for (const GameObject* g = gameObject(); g; g = g->parent()) {
        // Stops before adding the canvas object, whose own rectangle is the whole canvas.
        if ((cv = g->GetComponent<Canvas>())) break;
        chain.push_back(g);
    }
    if (!cv) return false;
    const float s = cv->ScaleFactor();
    const Rect screen = cv->ScreenRect();
    UiFrame f{{s, s}, {screen.x, screen.y}};
    // Reference units: a screen 1920 wide at scale 2 gives a width of 960.
    Rect r{0, 0, screen.width / s, screen.height / s};
    // Canvas side first, since each rectangle needs its parent's.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const GameObject* g = *it;
        const auto* rt = g->GetComponent<RectTransform>();
        // A node without a RectTransform keeps its parent's rectangle, yet its scale still
        // applies, about the centre.
        if (rt) r = rt->LocalRect(r);
        // Scale about the pivot: the node's frame is its parent's, scaled there.
        const Vec3 sc = g->localScale();
        if (sc.x != 1 || sc.y != 1) {
            const Vec2 pv = rt ? Vec2{r.x + r.width * rt->pivot.x, r.y + r.height * rt->pivot.y}
                               : Vec2{r.x + r.width / 2, r.y + r.height / 2};
            // p -> pv + (p - pv) * sc, composed under f.
            const Vec2 o = f.Apply(Vec2{pv.x * (1 - sc.x), pv.y * (1 - sc.y)});
            f = UiFrame{{f.scale.x * sc.x, f.scale.y * sc.y}, o};
        }
    }
    // Either pointer may be null; on failure neither target is written.
    if (rect) *rect = r;
    if (frame) *frame = f;
    return true;
}

std::optional<Rect> RectTransform::ScreenRect() const {
    Rect r;
    UiFrame f;
    if (!Resolve(&r, &f)) return std::nullopt;
    // f includes the node's own scale, so the result is the size as drawn, unlike RectSize.
    return f.Apply(r);
}

Vec2 RectTransform::RectSize() const {
    Rect r;
    if (!Resolve(&r, nullptr)) return {0, 0};
    return {r.width, r.height};
}

}  // namespace engine::ui
