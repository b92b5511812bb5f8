#pragma once
// A rail piece's record: its cell and its properties.

#include "_GamePlay/RailProperty.h"
#include "_Module/Vector2Int.h"

namespace game {

struct RailOnMatrix {
    Vector2Int matrix;
    RailProperty property;
};

}  // namespace game
