/*
 * RecordTry gathers results per stage, while StepListedRun chooses the next scene from
 * TestStageList and the repeat counter. The two share no state, so either works without the other.
 */
#include "_GamePlay/_GameBlock/_Editor/EditorAutoModeControll.h"

#include <algorithm>

#include "_GamePlay/StageManager.h"

namespace game {

bool EditorAutoModeControll::RecordTry(int stage, bool cleared, int movesLeft) {
    if (!_isAutoMode || !_isAutoFull) return false;
    StageChallengeInfo* record = nullptr;
    for (auto& r : _isChallengeInfo)
        if (r._isStage == stage) record = &r;
    if (!record) {
        // The first stage recorded after the list was empty becomes the start stage, which names
        // the report file.
        if (_isChallengeInfo.empty()) _isStartStage = stage;
        _isChallengeInfo.push_back(StageChallengeInfo{stage, 0, 0, {}});
        record = &_isChallengeInfo.back();
    }
    ++record->_isChallenge_Count;
    if (cleared) {
        ++record->_isClearCount;
        // Added only for clears, so the list holds one entry per counted clear.
        record->RemainMoveCount.push_back(movesLeft);
    }
    return true;
}

const StageChallengeInfo* EditorAutoModeControll::Find(int stage) {
    for (const auto& r : _isChallengeInfo)
        if (r._isStage == stage) return &r;
    return nullptr;
}

std::optional<EditorAutoModeControll::SceneLoad> EditorAutoModeControll::StepListedRun() {
    if (TestStageList.empty()) return std::nullopt;
    // With TestCount 9, nine results reload the stage and the tenth moves on.
    if (NowCount < TestCount) {
        ++NowCount;
        return SceneLoad{"GameScene", 0};
    }
    NowCount = 0;
    int& stage = StageManager::StageNumber;
    // The list's one entry is not compared or changed, so the stage number keeps rising by one
    // each round.
    if (TestStageList.size() == 1) {
        ++stage;
        return SceneLoad{"GameScene", 0};
    }
    // With 3, 5, 8 listed, stage 5 leads to 8, and 8 ends the run.
    const auto it = std::find(TestStageList.begin(), TestStageList.end(), stage);
    if (it == TestStageList.end() || std::next(it) == TestStageList.end()) {
        TestStageList.clear();
        return SceneLoad{"MainScene", kMapPicture};
    }
    stage = *std::next(it);
    return SceneLoad{"GameScene", 0};
}

void EditorAutoModeControll::Reset() {
    _isAutoFull = false;
    TestCount = 9;
    NowCount = 0;
    _isAutoMode = false;
    _isChallengeInfo.clear();
    _isStartStage = 0;
    TestStageList.clear();
}

}  // namespace game
