/*
 * Copies both ends' positions into the line in LateUpdate, after the frame's Update movement.
 */
#include "_GamePlay/BoltLine.h"

#include "engine/LineRenderer.h"

namespace game {

void BoltLine::LateUpdate() {
    auto* line = gameObject()->GetComponent<engine::LineRenderer>();
    const engine::GameObject* a = from.get();
    const engine::GameObject* b = to.get();
    // With either end gone, the line keeps its last points.
    if (!line || !a || !b) return;
    line->SetPosition(0, a->position());
    line->SetPosition(1, b->position());
}

}  // namespace game
