/*
 * Starts a drop on entry if something can fall or be refilled, then leaves for PopLogic at the
 * first update that is not skipped. Longer falls need PopLogic to send control back here.
 */
#include "_GamePlay/LogicStates/DropLogic.h"

#include "_GamePlay/LogicStates/PopLogic.h"
#include "_GamePlay/_Manager/AnimationManager.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "_GamePlay/_Manager/TileManager.h"
#include "engine/Time.h"

namespace game::LogicStates {

void DropLogic::Enter() {
    if (SkipTest()) return;
    StateTime = 0;
    STATE_NAME = "DROP";
    if (auto* b = Blocks()) {
        b->CreateGiftBlock();
        b->CreateSpecialBlock();
    }
    if (auto* t = Board(); t && (t->DropCheck() || t->IsAbleToCreateBlock() || t->CheckRelicDrop()))
        t->Drop();
}

void DropLogic::Update() {
    if (SkipTest()) return;
    // Adds one frame's time per visit; a visit that stays within createBlockTime leaves its share
    // to the next.
    createTime += engine::Time::deltaTime();
    TileManager* t = Board();
    if (createTime > AnimationManager::Tunables().createBlockTime) {
        createTime = 0;
        if (t) t->CreateBlock();
    }
    if (t) t->RelicRemove();
    ChangeTo<PopLogic>();
}

void DropLogic::Exit() {
    StateTime = 0;
    if (auto* b = Blocks()) b->EndDrop();
}

}  // namespace game::LogicStates
