/*
 * Maps points between world units and screen pixels. Both directions start from the same View, so
 * one undoes the other while the viewport has a size and the camera stays put.
 */
#include "engine/Camera.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"

namespace engine {

namespace {
struct View {
    Rect px;
    float halfW, halfH;
    Vec3 eye;
};

View ViewOf(const Camera& c) {
    View v{c.pixelRect(), 0, c.orthographicSize, c.gameObject() ? c.gameObject()->position() : Vec3{}};
    // The width follows the viewport's shape: a half height of 5 in 1080 by 1920 pixels gives a
    // half width of 2.8125.
    v.halfW = v.px.height > 0 ? v.halfH * v.px.width / v.px.height : 0;
    return v;
}
}  // namespace

Rect Camera::pixelRect() const {
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

Vec3 Camera::WorldToScreenPoint(Vec3 p) const {
    const View v = ViewOf(*this);
    // A point level with the camera gives 0 + 0.5, the viewport's middle; with no width it falls
    // back to the left edge.
    const float sx = v.halfW > 0 ? v.px.x + ((p.x - v.eye.x) / (2 * v.halfW) + 0.5f) * v.px.width : v.px.x;
    const float sy = v.halfH > 0 ? v.px.y + ((p.y - v.eye.y) / (2 * v.halfH) + 0.5f) * v.px.height : v.px.y;
    return {sx, sy, p.z - v.eye.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 s) const {
    const View v = ViewOf(*this);
    const float wx = v.px.width > 0 ? v.eye.x + ((s.x - v.px.x) / v.px.width - 0.5f) * 2 * v.halfW : v.eye.x;
    const float wy = v.px.height > 0 ? v.eye.y + ((s.y - v.px.y) / v.px.height - 0.5f) * 2 * v.halfH : v.eye.y;
    return {wx, wy, v.eye.z + s.z};
}

Camera* Camera::main() {
    Camera* found = nullptr;
    Runtime::Get().ForEachLiveObject([&](GameObject& g) {
        // Once one is found the remaining objects are skipped, so the first in the runtime's order
        // wins.
        if (found || g.name() != kMainName) return;
        for (Camera* c : g.GetComponents<Camera>())
            if (c->enabled()) {
                found = c;
                return;
            }
    });
    return found;
}

}  // namespace engine
