#pragma once
// A rope piece's record: its cell and its values.

#include "_GamePlay/_GameBlock/ConnectionProperty.h"
#include "_Module/Vector2Int.h"

namespace game {

struct ConnectionOnMatrix {
    Vector2Int matrix;
    ConnectionProperty property;
};

}  // namespace game
