#pragma once
// An editor-only sprite group.

#include <vector>

#include "_Module/ExceptionList.h"
#include "_Module/HpColorMatrix.h"

namespace game {

struct ExceptionSpriteInfo {
    ExceptionList Examples = ExceptionList::NONE;
    std::vector<HpColorMatrix> colors;
};

}  // namespace game
