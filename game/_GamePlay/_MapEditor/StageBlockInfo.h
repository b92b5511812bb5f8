#pragma once
// One spawn-mix entry as the editor's panel hands it to the record writer: the piece and its
// share in percent.

#include "_GamePlay/BlockInfo.h"

namespace game {

struct StageBlockInfo {
    BlockInfo blockInfo;
    int _isPersent = 0;
};

}  // namespace game
