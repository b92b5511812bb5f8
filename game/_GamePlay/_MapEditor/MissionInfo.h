#pragma once
// One row of the editor's mission panel.

#include "_Module/EColor.h"
#include "_Module/EID.h"

namespace game {

struct MissionInfo {
    EID eID = EID::NONE;
    EColor eColor = EColor::NONE;
    int MissionCount = 0;

    bool operator==(const MissionInfo&) const = default;
};

}  // namespace game
