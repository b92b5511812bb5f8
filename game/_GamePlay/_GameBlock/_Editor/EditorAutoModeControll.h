#pragma once
// The automatic run's switches and results, process-wide so they survive scene reloads. With
// `_isAutoMode` on, the turn loop plays the hinted move at every rest; with `_isAutoFull` on as
// well, every finished try is counted in the stage's record, and the editor moves through the
// stages by itself.

#include <functional>
#include <vector>

#include "_GamePlay/_GameBlock/_Editor/StageChallengeInfo.h"

namespace game {

class EditorAutoModeControll {
public:
    static inline bool _isAutoFull = false;
    static inline int TestCount = 9;
    static inline int NowCount = 0;
    static inline bool _isAutoMode = false;
    static inline std::vector<StageChallengeInfo> _isChallengeInfo;
    static inline int _isStartStage = 0;
    static inline std::vector<int> TestStageList;
    // Called after each counted try (the editor's restart); may be empty.
    static inline std::function<void()> onTryRecorded;

    // A finished try of `stage`: counted in its record (made on its first try) while both
    // switches are on. `movesLeft` counts only for a clear. Returns whether it was counted.
    static bool RecordTry(int stage, bool cleared, int movesLeft);
    // The record of `stage`, or null.
    static const StageChallengeInfo* Find(int stage);

    static void Reset();
};

}  // namespace game
