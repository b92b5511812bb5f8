#pragma once
// A rope piece's values as the stage record stores them.

#include "_Module/EOneWay.h"

namespace game {

struct ConnectionProperty {
    int hp = 0;
    int order = 0;
    EOneWay direction = EOneWay::NONE;
};

}  // namespace game
