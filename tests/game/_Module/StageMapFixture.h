#pragma once
// A small sound stage record to start test cases from.

#include <vector>

#include "_Module/StageMapData.h"

namespace game::test {

// One 9 x 9 section, normal cells dropping down, three spawn colours and one OAK mission.
inline StageMapData SoundStageRecord() {
    StageMapData d;
    d.stageNum = 12;
    d.moveCount = 25;
    d.mapSize = 11;
    d.basicBlocks = {300000, 300001, 300002};  // NORMAL in three colours, weight 30 each
    d.multimapOrder = {0};
    d.tiles.assign(81, 30);
    d.missions = {250092};
    return d;
}

inline void AddObject(StageMapData& d, int xy, int etcId, int colorHp) {
    d.object_XY.push_back(xy);
    d.object_EtcID.push_back(etcId);
    d.object_ColorHp.push_back(colorHp);
}

}  // namespace game::test
