/*
 * Lists each marked cell once: marksListed_ blocks duplicates until Keep finds both marks down and
 * lets the cell be listed anew.
 */
#include "_GamePlay/MarkedCells.h"

#include "_GamePlay/GameTile.h"

namespace game {

void MarkedCells::Note(GameTile* cell) {
    if (!cell || cell->marksListed_) return;
    cell->marksListed_ = true;
    list_.emplace_back(cell);
}

bool MarkedCells::Keep(GameTile* cell) {
    if (cell->IsDamagedThisTurn || cell->IsBombActive) return true;
    cell->marksListed_ = false;
    return false;
}

}  // namespace game
