/*
 * Locks swapping and starts the victory popup; with an empty Update, leaving the state is up to
 * code outside it.
 */
#include "_GamePlay/LogicStates/VictoryLogic.h"

#include "_GamePlay/StageManager.h"
#include "_GamePlay/_Manager/BlockManager.h"

namespace game::LogicStates {

void VictoryLogic::Enter() {
    StateTime = 0;
    STATE_NAME = "VICTORY_BOMB";
    if (auto* b = Blocks()) b->IsSwapAble = false;
    // WaitUserInputLogic::Enter tests this flag before IsStageClear, so while it is up a cleared
    // stage does not lead back here.
    if (auto* s = Stage()) s->VictoryLogicShow = true;
    if (auto* b = Blocks()) b->DestroyInvisibleBox();
    if (auto* s = Stage()) s->ShowVictoryPopup();
}

void VictoryLogic::Exit() { StateTime = 0; }

}  // namespace game::LogicStates
