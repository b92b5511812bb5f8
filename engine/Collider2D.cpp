/*
 * Tests a world point against an upright box; the object's rotation plays no part.
 */
#include "engine/Collider2D.h"

#include <cmath>

#include "engine/GameObject.h"

namespace engine {

bool Collider2D::Contains(Vec2 world) const {
    const GameObject* g = gameObject();
    if (!g) return false;
    const Vec3 s = g->lossyScale();
    const Vec3 c = g->position();
    // A mirrored object has a negative scale, which would otherwise turn the bounds inside out.
    const float hw = std::fabs(size.x * s.x) * 0.5f, hh = std::fabs(size.y * s.y) * 0.5f;
    const float cx = c.x + offset.x * s.x, cy = c.y + offset.y * s.y;
    return world.x >= cx - hw && world.x <= cx + hw && world.y >= cy - hh && world.y <= cy + hh;
}

}  // namespace engine
