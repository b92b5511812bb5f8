#pragma once
// All sprites of one kind.

#include <vector>

#include "_Module/EID.h"
#include "_Module/HpColorMatrix.h"

namespace game {

struct BlockSpriteInfo {
    EID id = EID::NONE;
    std::vector<HpColorMatrix> colors;
};

}  // namespace game
