/*
 * Writes one width to both ends of each trail every frame, skipping a trail whose handle is empty.
 */
#include "_GamePlay/TrailWidthModifier.h"

namespace game {

void TrailWidthModifier::Update() {
    if (engine::TrailRenderer* t = mainTrailRenderer.get()) t->startWidth = t->endWidth = mainTrailWidth;
    if (engine::TrailRenderer* t = backgroundTrailRenderer.get()) t->startWidth = t->endWidth = backgroundTrailWidth;
}

}  // namespace game
