#pragma once
// What the stage rules need from parts of the game that are not built yet: the remaining-move
// missile of the board, the editor, the floating score texts and the outside
// services (analytics, achievements, retention). Each operation is the one the stage calls
// on that part; the defaults here are what a stage does without it (the service defaults go
// to the analytics, retention and achievement managers). Install an
// implementation (the part itself, or a test double) with Install; null restores the defaults.

#include <string>

#include "_Module/EColor.h"
#include "_Module/EID.h"
#include "_Module/Vector2Int.h"

namespace engine {
class GameObject;
}

namespace game {

class StageSeams {
public:
    virtual ~StageSeams() = default;

    static StageSeams& Current();
    static void Install(StageSeams* seams);

    // --- board operations (BlockManager, TileManager)
    // One remaining move becomes a line bomb under a flying missile, 1500 points. Without it
    // only the points are given, as on a board without a NORMAL block.
    virtual void CreateChangeBlockMissile(engine::GameObject* start);

    // --- editor (MapEditor and the automatic test run): the editor's result popups, the
    // editor's next step after a counted try, and the automatic test's clear (its analytics
    // event and, in a stage scene, the listed stages' run moving on). Nothing without them.
    virtual void EditorShowVictoryPopup();
    virtual void EditorShowFailPopup();
    virtual void EditorTryRecorded();
    virtual void AutoTestClear(int stageNumber, int clearMoveCount);

    // --- presentation: the floating score number at a cell (a pooled "ScoreText"; nothing
    // without a pool or its template)
    virtual void ShowScoreText(int score, Vector2Int cell, EColor color, float time);

    // --- services: analytics, the retention report of a first clear, achievements
    virtual void LogEvent(const std::string& name);
    virtual void TrackArrival(int stageNumber);
    virtual void UpdateRecord();
    virtual void SetRewardButtonReady();  // LoadManager.checkIsCanRewardBtn: the lobby's reward buttons
};

}  // namespace game
