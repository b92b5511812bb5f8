#pragma once
// The behaviour of one block kind: its layer in the cell and its move and pop flags. A new
// record is all zero (depth 0, every flag off).

#include "_GamePlay/_GameBlock/BlockMoveProperty.h"
#include "_GamePlay/_GameBlock/BlockPopProperty.h"
#include "_Module/EDepth.h"

namespace game {

struct BlockProperty {
    EDepth depth = static_cast<EDepth>(0);
    BlockMoveProperty moveProperty;
    BlockPopProperty popProperty;
    bool operator==(const BlockProperty&) const = default;
};

}  // namespace game
