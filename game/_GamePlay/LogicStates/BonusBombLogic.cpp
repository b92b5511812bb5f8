/*
 * Locks swapping and starts the stage's bonus show, then holds until the show has ended and no
 * firework is left. Only then does it call ShowClearBomb and continue in PopLogic.
 */
#include "_GamePlay/LogicStates/BonusBombLogic.h"

#include "_GamePlay/LogicStates/PopLogic.h"
#include "_GamePlay/StageManager.h"
#include "_GamePlay/_Manager/BlockManager.h"

namespace game::LogicStates {

void BonusBombLogic::Enter() {
    if (auto* b = Blocks()) b->IsSwapAble = false;
    StateTime = 0;
    STATE_NAME = "BONUS_BOMB";
    if (auto* s = Stage()) s->ShowBonusBomb();
}

void BonusBombLogic::Update() {
    if (SkipTest()) return;
    StageManager* s = Stage();
    if (s && !s->BonusBombSettingEnd) return;
    if (BlockManager::FireworkCount != 0) return;
    if (auto* b = Blocks()) b->ShowClearBomb();
    if (s) {
        // Cleared once used, so a later visit waits for its own show.
        s->BonusBombSettingEnd = false;
        s->VictoryPopupShow = true;
    }
    ChangeTo<PopLogic>();
}

void BonusBombLogic::Exit() { StateTime = 0; }

}  // namespace game::LogicStates
