#pragma once
// What the automatic run has found out about one stage: how often it was tried and cleared,
// and the moves left at each clear.

#include <vector>

namespace game {

struct StageChallengeInfo {
    int _isStage = 0;
    int _isChallenge_Count = 0;
    int _isClearCount = 0;
    std::vector<int> RemainMoveCount;  // moves left at each clear, in order
};

}  // namespace game
