/*
 * Carries the stage's side requests to the board, map editor, object pool and outside services.
 * Callers go through Current(), which gives the installed object or, without one, a shared
 * default. Singletons are looked up on each call and a missing one is tolerated, so a stage can
 * run in a scene that lacks the editor or the board.
 */
#include "_GamePlay/StageSeams.h"

#include "_GamePlay/_Manager/BlockManager.h"

#include "_GamePlay/GameUI.h"
#include "_GamePlay/ScoreMovement.h"
#include "_GamePlay/StageManager.h"
#include "_GamePlay/_GameBlock/_Editor/EditorAutoModeControll.h"
#include "_GamePlay/_MapEditor/MapEditor.h"
#include "_Module/DynamicObjectPool.h"
#include "_Module/FirebaseManager.h"
#include "_Module/GpgsManager.h"
#include "_Module/WeeklyRetentionIndicator.h"
#include "_UI/City/LoadManager.h"

namespace game {

namespace {
// Returns a reference to the pointer, so Current reads and Install writes the same slot; being
// function-local, it is ready even for calls made during static initialisation.
StageSeams*& Installed() {
    static StageSeams* seams = nullptr;
    return seams;
}
}  // namespace

StageSeams& StageSeams::Current() {
    static StageSeams defaults;
    StageSeams* s = Installed();
    return s ? *s : defaults;
}

// Only the raw pointer is kept: the caller owns the object and must keep it alive while installed.
// Passing null brings the default back.
void StageSeams::Install(StageSeams* seams) { Installed() = seams; }

void StageSeams::CreateChangeBlockMissile(engine::GameObject* start) {
    // Without a board no missile can fly, so the stage, if there is one, is credited at once with
    // the 1500 points of one remaining move.
    if (BlockManager* blocks = BlockManager::GetInstance())
        blocks->CreateChangeBlockMissile(start);
    else if (StageManager* stage = StageManager::GetInstance())
        stage->AddScore(StageManager::kMissileScore);
}

void StageSeams::EditorShowVictoryPopup() {
    if (MapEditor* editor = MapEditor::GetInstance()) editor->ShowVictoryPopup();
}

void StageSeams::EditorShowFailPopup() {
    if (MapEditor* editor = MapEditor::GetInstance()) editor->ShowFailPopup();
}

void StageSeams::EditorTryRecorded() {
    if (MapEditor* editor = MapEditor::GetInstance()) editor->AutoModeTestController();
}

void StageSeams::AutoTestClear(int stageNumber, int clearMoveCount) {
    if (!EditorAutoModeControll::_isAutoMode) return;
    FirebaseManager::FirebaseLogEvent("Auto_Stage_Clear", std::vector<std::string>{"StageNumber", "MoveCount"},
                                      std::vector<std::string>{std::to_string(stageNumber), std::to_string(clearMoveCount)});
    // The editor moves on by its own step; a stage scene replays or moves through its list.
    const StageManager* stage = StageManager::GetInstance();
    if (!stage || stage->isEditorMode) return;
    // The list advances before the display is checked, so a missing GameUI skips the loading popup
    // but not the step.
    const auto next = EditorAutoModeControll::StepListedRun();
    GameUI* ui = stage->gameUI.get();
    if (next && ui) ui->CallLoadingTutorialPop(next->scene, next->picture);
}

void StageSeams::ShowScoreText(int score, Vector2Int cell, EColor color, float time) {
    DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
    engine::GameObject* text = pool ? pool->GetObjectForType("ScoreText", true) : nullptr;
    if (!text) return;
    // A pooled text without the movement component would never be shown properly, so it goes
    // straight back; pool is non-null here because text came from it.
    if (auto* movement = text->GetComponent<ScoreMovement>())
        movement->Setting(cell, EDirection::NONE, score, color, time);
    else
        pool->PoolObject(text, false);
}

void StageSeams::LogEvent(const std::string& name) { FirebaseManager::FirebaseLogEvent(name); }

void StageSeams::TrackArrival(int stageNumber) {
    WeeklyRetentionIndicator::Tracking(std::to_string(stageNumber));
}

void StageSeams::SetRewardButtonReady() { LoadManager::checkIsCanRewardBtn = true; }

void StageSeams::UpdateRecord() {
    if (GpgsManager* gpgs = GpgsManager::GetInstance()) gpgs->UpdateRecord();
}

}  // namespace game
