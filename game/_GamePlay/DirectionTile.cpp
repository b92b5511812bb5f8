/*
 * Compares rays field by field: direction first, then cell, then reach.
 */
#include "_GamePlay/DirectionTile.h"

#include <functional>

#include "_GamePlay/GameTile.h"

namespace game {

bool DirectionTile::operator==(const DirectionTile& o) const {
    return direction == o.direction && tile.get() == o.tile.get() && count == o.count;
}

bool DirectionTile::operator<(const DirectionTile& o) const {
    if (direction != o.direction) return direction < o.direction;
    // std::less orders pointers to unrelated objects consistently, which the built-in comparison
    // does not promise.
    if (tile.get() != o.tile.get()) return std::less<const GameTile*>()(tile.get(), o.tile.get());
    return count < o.count;
}

}  // namespace game
