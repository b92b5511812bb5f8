#pragma once
// One ray of a blast: its direction, the cell it starts from and how many cells beyond the
// start it reaches (99: to the edge of the shown window). Compared by value, so it can key maps.

#include <cstdint>

#include "_Module/EDirection.h"
#include "engine/Handle.h"

namespace game {

class GameTile;

struct DirectionTile {
    EDirection direction = EDirection::NONE;
    engine::Handle<GameTile> tile;
    int count = 0;

    bool operator==(const DirectionTile& o) const;
    bool operator<(const DirectionTile& o) const;
};

}  // namespace game
