#pragma once
// One mission of a stage: how many more pieces of a kind are needed (0 = done). The colour
// counts only for NORMAL blocks.

#include "_Module/EColor.h"
#include "_Module/EID.h"

namespace game {

class MissionKind {
public:
    EID ID = EID::NORMAL;
    EColor color = EColor::RED;
    int count = 0;

    MissionKind() = default;
    MissionKind(EID id, EColor color_, int count_) : ID(id), color(color_), count(count_) {}
};

}  // namespace game
