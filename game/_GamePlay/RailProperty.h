#pragma once
// The four properties of one rail piece as the stage record stores them.

#include "_Module/EOneWay.h"

namespace game {

struct RailProperty {
    int power = 0;
    bool isRemove = false;
    int order = 0;
    EOneWay railKind = EOneWay::NONE;
};

}  // namespace game
