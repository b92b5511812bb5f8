#include "_GamePlay/Rail.h"

#include "_GamePlay/GameTile.h"

namespace game {

void Rail::Setting(GameTile* cell, const RailOnMatrix& record) {
    tile = cell;
    railOnMatrix = record;
}

}  // namespace game
