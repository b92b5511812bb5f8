#pragma once
// The lava creator: it cannot be damaged; a hit only stops it for the move. In a move in which
// no creator was hit, the obstacle phase grows lava next to one.

#include <vector>

#include "_GamePlay/_GameBlock/ObstacleBlock.h"
#include "_GamePlay/_Tutorial/Highlight.h"
#include "engine/Handle.h"

namespace game {

class ObLavaCreator : public ObstacleBlock {
public:
    engine::Handle<Highlight> highlight;
    bool IsDamaged = false;

    void SetProperty(const BlockProperty* record) override;
    void BombPop() override { IsDamaged = true; }
    void SidePop(EColor, EDirection) override { IsDamaged = true; }
    void BombSidePop() override { IsDamaged = true; }
    void ActiveAbility() override {}
    void SetHighlight(bool value) override;

    // The obstacle phase's test: false when some creator was hit since the last phase (every
    // mark is then cleared and no lava grows in this phase).
    static bool MayGrow(const std::vector<GameBlock*>& creators);
    // Where new lava goes beside this creator: a free cell in a random straight direction
    // (not void or ladder, no normal and no top block, no barricade between), failing that one
    // with a normal-kind block, failing that one with a bomb-kind block; null when none.
    GameTile* FindGrowCell() const;
};

}  // namespace game
