#pragma once
// The automatic run's switches and results, process-wide so they survive scene reloads. With
// `_isAutoMode` on, the turn loop plays the hinted move at every rest; with `_isAutoFull` on as
// well, every finished try is counted in the stage's record, and the editor moves through the
// stages by itself.

#include <optional>
#include <string>
#include <vector>

#include "_GamePlay/_GameBlock/_Editor/StageChallengeInfo.h"

namespace game {

class EditorAutoModeControll {
public:
    static constexpr int kMapPicture = 100;  // the loading screen's black picture

    static inline bool _isAutoFull = false;
    static inline int TestCount = 9;
    static inline int NowCount = 0;
    static inline bool _isAutoMode = false;
    static inline std::vector<StageChallengeInfo> _isChallengeInfo;
    static inline int _isStartStage = 0;
    static inline std::vector<int> TestStageList;

    // A finished try of `stage`: counted in its record (made on its first try) while both
    // switches are on. `movesLeft` counts only for a clear. Returns whether it was counted.
    static bool RecordTry(int stage, bool cleared, int movesLeft);
    // The record of `stage`, or null.
    static const StageChallengeInfo* Find(int stage);

    // The listed stages' run after a result of the current stage (StageManager::StageNumber):
    // the same stage again while NowCount is below TestCount (NowCount + 1); otherwise
    // NowCount 0 and the next stage: with one listed stage the stage number + 1, else the entry
    // after the current one; after the last entry (or a stage not in the list) the list is
    // emptied and the way goes back to the map. Returns the scene to load and its loading
    // picture; nothing (and no change) while the list is empty, as no listed run is going on.
    struct SceneLoad {
        std::string scene;
        int picture = 0;
    };
    static std::optional<SceneLoad> StepListedRun();

    static void Reset();
};

}  // namespace game
