#include "_GamePlay/LogicStates/MapSettingLogic.h"

#include "_GamePlay/LogicStates/ObstacleLogic.h"
#include "_GamePlay/LogicStates/PopLogic.h"
#include "_GamePlay/StageManager.h"
#include "_GamePlay/_Manager/AnimationManager.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "_GamePlay/_Manager/TileManager.h"

namespace game::LogicStates {

void MapSettingLogic::Enter() {
    STATE_NAME = "MAPSETTING";
    // A stage left between an accepted move and its obstacle phase must not hand that phase to
    // the next stage: a new board starts with the obstacles' turn already taken.
    ObstacleLogic::ObstacleActive = true;
    if (auto* s = Stage()) s->Init();
    if (auto* b = Blocks()) b->Init();
    if (auto* s = Stage()) s->GameStart();
    if (auto* t = Board()) {
        t->GameStart();
        t->SettingTile();
        t->RelicException();
    }
    StateTime = 0;
    if (auto* t = Board(); t && t->IsMultiMap()) t->StartMultiCameraWork();
}

void MapSettingLogic::Update() {
    TileManager* t = Board();
    const bool tourEnded = !t || t->isMultiCameraWorkEnd;
    if (tourEnded && AnimationManager::AnimCount == 0) ChangeTo<PopLogic>();
}

void MapSettingLogic::Exit() { StateTime = 0; }

}  // namespace game::LogicStates
