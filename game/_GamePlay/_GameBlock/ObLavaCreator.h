#pragma once
// The lava creator: a hit only stops it for the move (IsDamaged); the obstacle phase clears
// the mark and, in a move in which no creator was hit, grows lava next to one.

#include "_GamePlay/_GameBlock/ObstacleBlock.h"

namespace game {

class ObLavaCreator : public ObstacleBlock {
public:
    bool IsDamaged = false;

    void BombPop() override { IsDamaged = true; }
    void SidePop(EColor, EDirection) override { IsDamaged = true; }
    void BombSidePop() override { IsDamaged = true; }
    void ActiveAbility() override {}
};

}  // namespace game
