#include "_GamePlay/_Manager/TileDictionary.h"

#include "_GamePlay/GameTile.h"

namespace game {

void TileDictionary::Add(Vector2Int position, GameTile* cell) {
    if (index_.emplace(position, ordered_.size()).second) ordered_.emplace_back(cell);
}

GameTile* TileDictionary::Find(Vector2Int position) const {
    auto it = index_.find(position);
    return it == index_.end() ? nullptr : ordered_[it->second].get();
}

}  // namespace game
