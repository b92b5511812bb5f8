/*
 * Makes the gift's own renderer the one the block draws with, and lifts it out of the mask when
 * highlighted.
 */
#include "_GamePlay/_GameBlock/GiftBox.h"

#include "engine/GameObject.h"

namespace game {

void GiftBox::Init() {
    ObstacleBlock::Init();
    if (giftRenderer) blockRenderer = giftRenderer;
}

void GiftBox::SetHighlight(bool value) {
    const int layer = value ? 5 : 0;
    gameObject()->SetLayer(layer);
    if (auto* r = giftRenderer.get()) {
        // The depth of the kind keeps its place within the lifted range: depth 3 sorts at 3
        // normally and at 1003 when highlighted.
        r->sortingOrder = static_cast<int>(property.depth) + (value ? 1000 : 0);
        r->maskInteraction =
            value ? engine::SpriteMaskInteraction::None : engine::SpriteMaskInteraction::VisibleInsideMask;
        r->gameObject()->SetLayer(layer);
    }
}

}  // namespace game
