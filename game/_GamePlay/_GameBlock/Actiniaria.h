#pragma once
// The sea anemone: never worn down. Every side hit that reaches it and one blast per pop state
// count one mission item each.

#include "_GamePlay/_GameBlock/ObstacleBlock.h"

namespace game {

class Actiniaria : public ObstacleBlock {
public:
    engine::Handle<engine::SpriteRenderer> coreRenderer;

    void BombPop() override;
    void SidePop(EColor sideColor, EDirection direction) override;
    void SetHighlight(bool value) override;

private:
    void CountOne();
};

}  // namespace game
