#pragma once
// One rope piece in the editor: its cell, hit points, the way the rope runs through the cell
// and the rope number (pieces of one number form one rope).

#include "_Module/EOneWay.h"
#include "_Module/Vector2Int.h"

namespace game {

struct ConnectInfo {
    Vector2Int matrix;
    int hp = 0;
    EOneWay direction = EOneWay::NONE;
    int order = 0;

    bool operator==(const ConnectInfo&) const = default;
};

}  // namespace game
