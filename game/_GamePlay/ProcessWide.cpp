/*
 * Puts the static state that a stage changes back to its starting values, because statics outlive
 * the scene objects that use them. Some values are assigned here directly, the others through the
 * Reset or Clear of the class that owns them. A static left out would carry its last value into
 * the next stage or test.
 */
#include "_GamePlay/ProcessWide.h"

#include "_GamePlay/CameraWork.h"
#include "_GamePlay/LogicStates/DropLogic.h"
#include "_GamePlay/LogicStates/ObstacleLogic.h"
#include "_GamePlay/StageManager.h"
#include "_GamePlay/StageSeams.h"
#include "_GamePlay/TurnLoopSeam.h"
#include "_GamePlay/_Manager/AnimationManager.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "_Module/EffectRandom.h"
#include "_Module/ServiceSeams.h"
#include "_UI/City/GetStarManager.h"
#include "_UI/Popup/LoadingImageManager.h"

namespace game {

void ProcessWide::Reset() {
    AnimationManager::Clear();
    BlockManager::FireworkCount = 0;
    EffectRandom::Reset();
    CameraWork::IsMoving = false;

    StageManager::StageNumber = 0;
    StageManager::CollectAnimCount = 0;
    StageManager::IsFeverOn = false;
    StageManager::isAnimOn = false;

    // Starts as true, unlike the other flags reset here.
    LogicStates::ObstacleLogic::ObstacleActive = true;
    LogicStates::ObstacleLogic::LavaCount = 0;
    LogicStates::ObstacleLogic::BandageCount = 0;
    LogicStates::DropLogic::createTime = 0;

    LoadingImageManager::Reset();
    GetStarManager::Reset();

    StageSeams::Install(nullptr);
    TurnLoopSeam::Reset();
    ServiceSeams::Reset();
}

}  // namespace game
