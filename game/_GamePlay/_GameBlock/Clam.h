#pragma once
// The clam: an ordinary breakable obstacle that opens when a hit leaves it at 1 hit point.

#include "_GamePlay/_GameBlock/ObstacleBlock.h"

namespace game {

class Clam : public ObstacleBlock {
public:
    engine::Handle<engine::SpriteRenderer> clamRender;

    void Init() override;
    void BombPop() override;
    void SidePop(EColor sideColor, EDirection direction) override;
    void SetHighlight(bool value) override;

private:
    void OpenAtOne();
};

}  // namespace game
