/*
 * Keeps the board's cells in the order they were added and finds them by position through an index
 * into that list.
 */
#include "_GamePlay/_Manager/TileDictionary.h"

#include "_GamePlay/GameTile.h"

namespace game {

// The first cell at a position wins; a duplicate changes neither the list nor the revision.
void TileDictionary::Add(Vector2Int position, GameTile* cell) {
    if (!index_.emplace(position, ordered_.size()).second) return;
    ordered_.emplace_back(cell);
    revision_ = ++nextRevision_;
}

// The lookup by the cell's own position is the quick path; the scan still finds a cell whose
// Matrix differs from the position it was added under.
bool TileDictionary::Holds(const GameTile* cell) const {
    if (!cell) return false;
    if (Find(cell->Matrix()) == cell) return true;
    for (const auto& h : ordered_)
        if (h.get() == cell) return true;
    return false;
}

GameTile* TileDictionary::Find(Vector2Int position) const {
    auto it = index_.find(position);
    return it == index_.end() ? nullptr : ordered_[it->second].get();
}

}  // namespace game
