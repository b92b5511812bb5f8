#include "_GamePlay/_GameBlock/ObstacleBlock.h"

#include "_GamePlay/GameTile.h"

namespace game {

void ObstacleBlock::SetTile(GameTile* cell) {
    GameBlock::SetTile(cell);
    if (GameTile* at = Tile()) at->AddBlock(this);
}

}  // namespace game
