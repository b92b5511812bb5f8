#pragma once
// The stage manager of a stage scene, as far as the board and the blocks use it: the chosen
// stage, the move and score counters, the input locks and the spawn draw. The stage rules fill
// in the rest (missions, heads-up display, tutorial, results).

#include <memory>
#include <vector>

#include "_GamePlay/BlockInfo.h"
#include "_GamePlay/MissionKind.h"
#include "_Module/EDirection.h"
#include "_Module/EUseItem.h"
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
    EUseItem SelectItem = EUseItem::NONE;  // the armed board booster
    std::vector<std::shared_ptr<MissionKind>> preMissions;

    // A new piece drawn by the spawn weights; kinds that carry a colour get one of the colours
    // of the NORMAL entries. A table without weight answers a NORMAL piece.
    BlockInfo GetBlockInfo() const;
    // The number of distinct colours among the NORMAL entries.
    int GetBlockColorCount() const;

    void AddScore(int score);
    void SetScoreUI() {}
    void SetUI() {}
    void CancelItem() { SelectItem = EUseItem::NONE; }
    void CloseItemPopup() {}
    void ShowScoreText(int score, Vector2Int cell, EColor color, float seconds) {}
    void CollectMission(EID id, EColor color, engine::GameObject* start, int value) {}
    bool IsSwapAbleInTuto(Vector2Int cell, EDirection direction) const { return true; }
};

}  // namespace game
