#pragma once
// A piece to create: kind, colour, hit points and extra value.

#include "_Module/EColor.h"
#include "_Module/EID.h"

namespace game {

struct BlockInfo {
    EID ID = EID::NORMAL;
    EColor color = EColor::RED;
    int HP = 1;
    int ETC = 0;
};

}  // namespace game
