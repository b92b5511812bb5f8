#pragma once
// Base of the obstacle kinds that have block data. So far it only joins its cell's stack when
// it is given a cell; the obstacle rules (big-object forwarding, per-kind hits) come with the
// obstacle phase.

#include "_GamePlay/_GameBlock/GameBlock.h"

namespace game {

class ObstacleBlock : public GameBlock {
public:
    void SetTile(GameTile* cell) override;
};

}  // namespace game
