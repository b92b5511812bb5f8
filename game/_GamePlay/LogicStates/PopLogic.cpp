/*
 * Checks the board for matches on entry and records in two flags where Update should go. A match
 * is popped and leads to ItemCreateLogic; without one, a board that can still move goes to
 * DropLogic, and a still one passes several settling checks before ObstacleLogic. DropLogic leads
 * back here, which is how a cascade repeats.
 */
#include "_GamePlay/LogicStates/PopLogic.h"

#include "_GamePlay/LogicStates/DropLogic.h"
#include "_GamePlay/LogicStates/ItemCreateLogic.h"
#include "_GamePlay/LogicStates/ObstacleLogic.h"
#include "_GamePlay/StageManager.h"
#include "_GamePlay/_Manager/AnimationManager.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "_GamePlay/_Manager/TileManager.h"
#include "_Module/SoundManager.h"

namespace game::LogicStates {

namespace {
bool WantsDrop(TileManager* t, BlockManager* b) {
    return (t && (t->DropCheck() || t->IsAbleToCreateBlock())) || (b && b->IsDropMoving());
}
}  // namespace

void PopLogic::Enter() {
    if (SkipTest()) return;
    StateTime = 0;
    STATE_NAME = "POP";
    BlockManager* b = Blocks();
    if (!b) return;
    b->ClearPopCondition();
    if (b->PopCheck(false)) {
        if (StageManager* s = Stage()) {
            s->ComboCount += 1;
            // Each matching pass adds one, so the sound starts with the third.
            if (s->ComboCount >= 3)
                if (auto* sound = SoundManager::GetInstance()) sound->Play(sound->ComboMatch);
        }
        b->Pop();
    } else {
        b->ClearPopCondition();
        if (WantsDrop(Board(), b))
            isGoDropLogic = true;
        else
            isGoWaitUserInputLogic = true;
    }
}

void PopLogic::Update() {
    if (SkipTest()) return;
    BlockManager* b = Blocks();
    TileManager* t = Board();
    if (b) {
        b->CreateGiftBlock();
        b->CreateSpecialBlock();
    }
    // Holds every state change, but not the creation above, while bombs are firing.
    if (t && t->IsBombing()) return;
    if (isGoDropLogic) return ChangeTo<DropLogic>();
    if (isGoWaitUserInputLogic) {
        // No match at entry does not mean the effects have finished, so these are checked before
        // the board counts as settled.
        if (AnimationManager::RainbowCount > 0 || AnimationManager::AnimCount > 0)
            return ChangeTo<ItemCreateLogic>();
        if ((t && (t->DropCheck() || t->IsAbleToCreateBlock() || !t->CheckEndBigAnim())) ||
            AnimationManager::AutoTargetBombCount > 0)
            return ChangeTo<DropLogic>();
        if (b) b->ClearPopCondition();
        // PopCheck is evaluated last, only once blocks are at rest and no refill is due; a match
        // found here gets another PopLogic pass.
        if ((b && (b->IsDropMoving() || !b->IsMovingEnd())) || (t && t->IsAbleToCreateBlock()) ||
            (b && b->PopCheck(false)))
            return ChangeTo<PopLogic>();
        if (b) b->ClearPopCondition();
        // Despite the flag's name, input is reached through ObstacleLogic, which first runs the
        // obstacles' turn if one is owed.
        return ChangeTo<ObstacleLogic>();
    }
    ChangeTo<ItemCreateLogic>();
}

// The cells' and the blocks' end-of-step marks are each cleared in one walk: no step between
// them reads a mark another clears.
void PopLogic::Exit() {
    if (auto* t = Board()) t->EndBombStep();
    if (auto* b = Blocks()) b->EndBombStep();
    StateTime = 0;
    if (auto* b = Blocks()) b->ClearPopCondition();
}

}  // namespace game::LogicStates
