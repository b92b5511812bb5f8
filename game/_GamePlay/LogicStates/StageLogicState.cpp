/*
 * Gives the turn loop's states null-tolerant access to the manager singletons. The getters hand on
 * whatever GetInstance returns, so callers test the pointer, and a state change is dropped when
 * there is no LogicManager.
 */
#include "_GamePlay/LogicStates/StageLogicState.h"

#include "_GamePlay/LogicStates/WaitUserInputLogic.h"
#include "_GamePlay/StageManager.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "_GamePlay/_Manager/LogicManager.h"
#include "_GamePlay/_Manager/TileManager.h"

namespace game::LogicStates {

BlockManager* StageLogicState::Blocks() { return BlockManager::GetInstance(); }
TileManager* StageLogicState::Board() { return TileManager::GetInstance(); }
StageManager* StageLogicState::Stage() { return StageManager::GetInstance(); }

void StageLogicState::Change(std::shared_ptr<LogicState> next) {
    if (auto* logic = LogicManager::GetInstance()) logic->ChangeLogicState(std::move(next));
}

// True means the change has already been requested, so the caller must return at once.
bool StageLogicState::SkipTest() {
    StageManager* s = Stage();
    if (!s || !s->IsSkipOn) return false;
    ChangeTo<WaitUserInputLogic>();
    return true;
}

}  // namespace game::LogicStates
