#pragma once
// The oak: an ordinary obstacle drawn by its own renderer; a blast over it plays "Dice".

#include "_GamePlay/_GameBlock/ObstacleBlock.h"

namespace game {

class Dice : public ObstacleBlock {
public:
    engine::Handle<engine::SpriteRenderer> diceRender;

    void Init() override;
    void SetHighlight(bool value) override;
};

}  // namespace game
