#pragma once
// The relic in an invisible box: its duck is tinted by the hit points left and drawn above the
// box below 2 hit points, under it otherwise.

#include <string>

#include "_GamePlay/_GameBlock/ObstacleBlock.h"

namespace game {

class DuckPond : public ObstacleBlock {
public:
    engine::Handle<engine::SpriteRenderer> duckRender;
    engine::Color hp1Color{1, 1, 1, 1};
    engine::Color hp2Color{1, 1, 1, 1};
    engine::Color hp3Color{1, 1, 1, 1};

    void ApplySprite() override;
    void SetHighlight(bool value) override;
    // When the duck's animation state is entered.
    void DuckSortingLayer();

    void OnEvent(const std::string& event, const std::string& arg) override;

private:
    void PlaceDuck();
};

}  // namespace game
