#pragma once
// What the stage rules need from parts of the game that are not wired in yet: the data store,
// the board and its blocks, the editor, the practice tutorial, the floating score texts and
// the outside services (analytics, achievements, retention). Each operation is the one the
// stage calls on that part; the defaults here are what a stage does without it. Install an
// implementation (the part itself, or a test double) with Install; null restores the defaults.

#include <string>

#include "_Module/EColor.h"
#include "_Module/EDirection.h"
#include "_Module/EID.h"
#include "_Module/ETileKind.h"
#include "_Module/ETutorialCondition.h"
#include "_Module/StageMapData.h"
#include "_Module/Vector2Int.h"
#include "engine/Sprite.h"

namespace engine {
class GameObject;
}

namespace game {

class StageSeams {
public:
    virtual ~StageSeams() = default;

    static StageSeams& Current();
    static void Install(StageSeams* seams);

    // --- data store (DataContainer.GetMapDataOrNULL; -1 is the editor's test record)
    virtual const StageMapData* GetMapDataOrNULL(int stageNum) { return nullptr; }

    // --- blocks (BlockManager)
    // Without a block manager the scene's sprite catalogue answers.
    virtual engine::SpritePtr GetBlockSprite(EID id, EColor color, int hp);
    virtual engine::SpritePtr GetMissionSprite(EID id);
    virtual void SetSwapAble(bool value) {}
    // One remaining move becomes a line bomb under a flying missile, 1500 points. Without a
    // board only the points are given, as on a board without a NORMAL block.
    virtual void CreateChangeBlockMissile(engine::GameObject* start);
    // Running counted effects (AnimationManager.AnimCount).
    virtual int AnimCount() { return 0; }
    // Pieces of a kind standing in the shown section (BlockManager.GetCountToUseIDandPreview).
    virtual int GetCountToUseIDandPreview(EID id) { return 0; }

    // --- board (TileManager)
    virtual void AddDropRelicCount() {}  // dropReclicCount + 1
    virtual int GetPreViewTile(ETileKind kind) { return 0; }
    virtual bool IsTabletInPreViewTile() { return false; }
    virtual bool IsBigObjInPreViewTile(EID id) { return false; }
    virtual bool CheckRelicMultimap(EID id) { return false; }

    // --- editor (MapEditor and the automatic test run)
    virtual void EditorShowVictoryPopup() {}
    virtual void EditorShowFailPopup() {}
    virtual void AutoTestClear(int stageNumber, int clearMoveCount) {}

    // --- practice tutorial (the stage's TutorialController; none by default)
    virtual void TutorialInit() {}
    virtual void TutorialConditionClear(ETutorialCondition condition) {}
    virtual void TutorialHideHand() {}
    virtual bool IsTutorialActive() { return false; }
    virtual bool IsSwapAbleInTuto(Vector2Int cell, EDirection direction) { return true; }

    // --- presentation: the floating score number at a cell
    virtual void ShowScoreText(int score, Vector2Int cell, EColor color, float time) {}

    // --- services
    virtual void LogEvent(const std::string& name) {}  // analytics
    virtual void TrackArrival(int stageNumber) {}      // retention report of a first clear
    virtual void UpdateRecord() {}                      // achievements
    virtual void SetRewardButtonReady() {}              // LoadManager.checkIsCanRewardBtn
};

}  // namespace game
