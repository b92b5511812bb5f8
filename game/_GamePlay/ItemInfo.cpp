/*
 * Copies the master block's colour, masterID and cell position at construction; a null master
 * leaves the defaults.
 */
#include "_GamePlay/ItemInfo.h"

#include "_GamePlay/GameTile.h"
#include "_GamePlay/_GameBlock/GameBlock.h"

namespace game {

ItemInfo::ItemInfo(GameBlock* master) : block(master) {
    if (!master) return;
    color = master->color;
    ID = master->masterID;
    if (const GameTile* cell = master->Tile()) matrix = cell->Matrix();
}

}  // namespace game
