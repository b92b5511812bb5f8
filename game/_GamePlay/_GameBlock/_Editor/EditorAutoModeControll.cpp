#include "_GamePlay/_GameBlock/_Editor/EditorAutoModeControll.h"

namespace game {

bool EditorAutoModeControll::RecordTry(int stage, bool cleared, int movesLeft) {
    if (!_isAutoMode || !_isAutoFull) return false;
    StageChallengeInfo* record = nullptr;
    for (auto& r : _isChallengeInfo)
        if (r._isStage == stage) record = &r;
    if (!record) {
        if (_isChallengeInfo.empty()) _isStartStage = stage;
        _isChallengeInfo.push_back(StageChallengeInfo{stage, 0, 0, {}});
        record = &_isChallengeInfo.back();
    }
    ++record->_isChallenge_Count;
    if (cleared) {
        ++record->_isClearCount;
        record->RemainMoveCount.push_back(movesLeft);
    }
    if (onTryRecorded) onTryRecorded();
    return true;
}

const StageChallengeInfo* EditorAutoModeControll::Find(int stage) {
    for (const auto& r : _isChallengeInfo)
        if (r._isStage == stage) return &r;
    return nullptr;
}

void EditorAutoModeControll::Reset() {
    _isAutoFull = false;
    TestCount = 9;
    NowCount = 0;
    _isAutoMode = false;
    _isChallengeInfo.clear();
    _isStartStage = 0;
    TestStageList.clear();
    onTryRecorded = nullptr;
}

}  // namespace game
