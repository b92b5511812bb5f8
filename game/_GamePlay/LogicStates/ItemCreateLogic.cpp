/*
 * Calls for the special blocks on entry, holds until BlockManager reports that movement has ended,
 * then goes to DropLogic; without a BlockManager it leaves at once.
 */
#include "_GamePlay/LogicStates/ItemCreateLogic.h"

#include "_GamePlay/LogicStates/DropLogic.h"
#include "_GamePlay/_Manager/BlockManager.h"

namespace game::LogicStates {

void ItemCreateLogic::Enter() {
    if (SkipTest()) return;
    STATE_NAME = "ITEM_CREATE";
    if (auto* b = Blocks()) b->CreateSpecialBlock();
}

void ItemCreateLogic::Update() {
    if (SkipTest()) return;
    BlockManager* b = Blocks();
    if (!b || b->IsMovingEnd()) ChangeTo<DropLogic>();
}

void ItemCreateLogic::Exit() {
    if (auto* b = Blocks()) b->ClearSwapBlock();
}

}  // namespace game::LogicStates
