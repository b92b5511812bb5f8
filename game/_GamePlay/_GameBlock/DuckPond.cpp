/*
 * Tints the duck by hit points and keeps its sorting order one step from the box's, after a
 * highlight and on its animation event.
 */
#include "_GamePlay/_GameBlock/DuckPond.h"

namespace game {

void DuckPond::ApplySprite() {
    GameBlock::ApplySprite();
    auto* duck = duckRender.get();
    if (!duck) return;
    // At 0 hit points no branch applies and the last tint stays.
    if (hp > 2) duck->color = hp3Color;
    else if (hp == 2) duck->color = hp2Color;
    else if (hp == 1) duck->color = hp1Color;
}

void DuckPond::PlaceDuck() {
    auto* duck = duckRender.get();
    if (!duck) return;
    const int base = blockRenderer ? blockRenderer->sortingOrder : static_cast<int>(property.depth);
    duck->sortingOrder = base + (hp < 2 ? 1 : -1);
}

void DuckPond::SetHighlight(bool value) {
    ObstacleBlock::SetHighlight(value);
    if (auto* duck = duckRender.get())
        duck->maskInteraction =
            value ? engine::SpriteMaskInteraction::None : engine::SpriteMaskInteraction::VisibleInsideMask;
    // The duck's order is derived from the box's, so it is worked out again after the base call.
    PlaceDuck();
}

void DuckPond::DuckSortingLayer() {
    PlaceDuck();
    SetAnimInteger("HP", hp);
}

void DuckPond::OnEvent(const std::string& event, const std::string&) {
    if (event == "DuckSortingLayer") DuckSortingLayer();
}

}  // namespace game
