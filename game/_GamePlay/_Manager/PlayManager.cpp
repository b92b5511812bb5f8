#include "_GamePlay/_Manager/PlayManager.h"

#include "_GamePlay/_Manager/LogicManager.h"
#include "_Module/DynamicObjectPool.h"

namespace game {

void PlayManager::Start() {
    // The frame rate (60 a second) is the run's own setting: the desktop back-end steps the game
    // at it and headless runs choose their step.
    if (auto* pool = DynamicObjectPool::GetInstance()) pool->Init();
    if (auto* logic = LogicManager::GetInstance()) logic->Init();
}

}  // namespace game
