#pragma once
// The stage manager of a stage scene, as far as the board and the blocks use it: the chosen
// stage, the move and score counters, the input locks and the spawn draw. The stage rules fill
// in the rest (missions, heads-up display, tutorial, results).

#include <vector>

#include "_GamePlay/BlockInfo.h"
#include "_Module/EDirection.h"
#include "_Module/Singleton.h"
#include "_Module/Vector2Int.h"

namespace engine {
class GameObject;
}

namespace game {

class StageManager : public Singleton<StageManager> {
public:
    // One entry of the stage's spawn table (decoded basicBlocks).
    struct SpawnEntry {
        int weight = 0;
        BlockInfo info;
    };

    static inline int StageNumber = 0;
    static inline bool IsFeverOn = false;
    static inline bool isAnimOn = false;

    int BonusStageNumber = 0;
    bool isEditorMode = false;
    bool IsSkipOn = false;
    bool isTurnDuring = false;
    int PreMoveCount = 0;
    int PreScore = 0;
    std::vector<SpawnEntry> spawnEntries;

    // A new piece drawn by the spawn weights; kinds that carry a colour get one of the colours
    // of the NORMAL entries. A table without weight answers a NORMAL piece.
    BlockInfo GetBlockInfo() const;
    // The number of distinct colours among the NORMAL entries.
    int GetBlockColorCount() const;

    // One mission of the stage: the kind and how many are still to collect (0: done).
    struct Mission {
        EID ID = EID::NORMAL;
        EColor color = EColor::RED;
        int count = 0;
    };
    std::vector<Mission> preMissions;
    bool tutorialActive = false;  // the practice tutorial is shown

    bool IsMissionBeing(EID id) const;
    // The first mission of the kind exists and is done.
    bool IsMissionClear(EID id) const;
    // Every mission is done (no mission at all counts as done).
    bool IsStageClear() const;
    bool IsTutorialActive() const { return tutorialActive; }

    void AddScore(int score);
    void SetScoreUI() {}
    void ShowScoreText(int score, Vector2Int cell, EColor color, float seconds) {}
    void CollectMission(EID id, EColor color, engine::GameObject* start, int value) {}
    bool IsSwapAbleInTuto(Vector2Int cell, EDirection direction) const { return true; }
};

}  // namespace game
