#pragma once
// One row of a special cell's spawn table: the piece and its weight out of 100.

#include "_GamePlay/BlockInfo.h"

namespace game {

struct SpecialItemStatus {
    BlockInfo blockInfo;
    int persent = 0;
};

}  // namespace game
