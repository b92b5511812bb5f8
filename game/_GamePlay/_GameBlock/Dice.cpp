/*
 * Makes diceRender, when set, the renderer the base class works on, and lifts it from order 401 to
 * 1400 while highlighted, free of the mask.
 */
#include "_GamePlay/_GameBlock/Dice.h"

namespace game {

void Dice::Init() {
    ObstacleBlock::Init();
    if (diceRender) blockRenderer = diceRender;
}

void Dice::SetHighlight(bool value) {
    ObstacleBlock::SetHighlight(value);
    if (auto* r = diceRender.get()) {
        r->sortingOrder = value ? 1400 : 401;
        r->maskInteraction =
            value ? engine::SpriteMaskInteraction::None : engine::SpriteMaskInteraction::VisibleInsideMask;
    }
}

}  // namespace game
