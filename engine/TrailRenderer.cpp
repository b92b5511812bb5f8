/*
 * Adds the object's position in each frame it has moved and drops expired points, so a resting
 * trail shrinks to one point at most.
 */
#include "engine/TrailRenderer.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace engine {

void TrailRenderer::LateUpdate() {
    const double now = Time::time();
    const Vec3 here = gameObject()->position();
    if (points_.empty() || !(points_.back().position == here)) points_.push_back({here, now});
    while (!points_.empty() && now - points_.front().at > time) points_.pop_front();
}

}  // namespace engine
