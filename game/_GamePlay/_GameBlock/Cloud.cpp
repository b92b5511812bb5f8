/*
 * Draws an obstacle through its own renderer, which moves between sorting orders 600 and 1600 with
 * the highlight.
 */
#include "_GamePlay/_GameBlock/Cloud.h"

namespace game {

void Cloud::Init() {
    ObstacleBlock::Init();
    // With no renderer set, the inherited one stays.
    if (cloudRender) blockRenderer = cloudRender;
}

void Cloud::SetHighlight(bool value) {
    ObstacleBlock::SetHighlight(value);
    if (auto* r = cloudRender.get()) {
        r->sortingOrder = value ? 1600 : 600;
        r->maskInteraction =
            value ? engine::SpriteMaskInteraction::None : engine::SpriteMaskInteraction::VisibleInsideMask;
    }
}

}  // namespace game
