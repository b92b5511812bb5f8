#pragma once
// A piece to create: kind, colour, hit points and the kind's extra value (time-bomb turns,
// faction group, rope order and the like). Tables keyed by BlockInfo use the object's
// identity, never its values, so two equal records are two entries.

#include "_Module/EColor.h"
#include "_Module/EID.h"

namespace game {

class BlockInfo {
public:
    EID ID = EID::NORMAL;
    EColor color = EColor::RED;
    int HP = 1;
    int ETC = 0;

    BlockInfo() = default;
    BlockInfo(EID id, EColor color_, int hp, int etc) : ID(id), color(color_), HP(hp), ETC(etc) {}
};

}  // namespace game
