/*
 * Fires the combination on entry, then keeps creating gift and special blocks each frame until
 * bombing and animations are over, and moves on to ItemCreateLogic.
 */
#include "_GamePlay/LogicStates/CombineBombLogic.h"

#include "_GamePlay/LogicStates/ItemCreateLogic.h"
#include "_GamePlay/_Manager/AnimationManager.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "_GamePlay/_Manager/TileManager.h"

namespace game::LogicStates {

void CombineBombLogic::Enter() {
    if (SkipTest()) return;
    StateTime = 0;
    STATE_NAME = "COMBINE";
    if (auto* b = Blocks()) b->ActiveCombine();
}

void CombineBombLogic::Update() {
    if (SkipTest()) return;
    if (auto* b = Blocks()) {
        // Comes before the wait below, so creation continues while bombs are still firing.
        b->CreateGiftBlock();
        b->CreateSpecialBlock();
    }
    TileManager* t = Board();
    if ((t && t->IsBombing()) || AnimationManager::AnimCount > 0) return;
    ChangeTo<ItemCreateLogic>();
}

void CombineBombLogic::Exit() {
    StateTime = 0;
    if (auto* b = Blocks()) b->ClearSwapBlock();
}

}  // namespace game::LogicStates
