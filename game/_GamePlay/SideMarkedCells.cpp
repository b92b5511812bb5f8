/*
 * Keeps each cell's sideMarkListed_ flag in step with the list, so a mark raised twice lists its
 * cell once.
 */
#include "_GamePlay/SideMarkedCells.h"

#include "_GamePlay/GameTile.h"

namespace game {

void SideMarkedCells::Note(GameTile* cell) {
    if (!cell || cell->sideMarkListed_) return;
    cell->sideMarkListed_ = true;
    list_.emplace_back(cell);
}

bool SideMarkedCells::Keep(GameTile* cell) {
    if (cell->IsSideDrop) return true;
    cell->sideMarkListed_ = false;
    return false;
}

}  // namespace game
