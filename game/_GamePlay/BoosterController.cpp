/*
 * Turns a chosen block into a special piece behind a short animation. StartAnimation stores the
 * block and the kind and fires the trigger. The animation's "EndAnimation" event then arrives
 * through OnEvent, and EndAnimation converts the block, gives back the held counts, reopens the
 * board and destroys this object. The block stays as it was until that event comes.
 */
#include "_GamePlay/BoosterController.h"

#include "_GamePlay/CountedEffect.h"
#include "_GamePlay/GameTile.h"
#include "_GamePlay/LogicStates/WaitUserInputLogic.h"
#include "_GamePlay/StageManager.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "_GamePlay/_Manager/LogicManager.h"
#include "_Module/DynamicObjectPool.h"
#include "_Module/SoundManager.h"
#include "engine/GameObject.h"

namespace game {

namespace {
bool TutorialActive() {
    const StageManager* stage = StageManager::GetInstance();
    return stage && stage->IsTutorialActive();
}
}  // namespace

void BoosterController::StartAnimation(GameBlock* Block, EID eid, engine::SpritePtr sprite) {
    block = Block;
    eID = eid;
    if (Block) gameObject()->SetPosition(Block->gameObject()->position());
    if (!animator) animator = gameObject()->GetComponent<engine::Animator>();
    if (engine::Animator* a = animator.get()) a->SetTrigger(TutorialActive() ? "StartSkip" : "Start");
    if (!renderer) renderer = gameObject()->GetComponent<engine::SpriteRenderer>();
    if (engine::SpriteRenderer* r = renderer.get()) r->sprite = std::move(sprite);
}

void BoosterController::OnEvent(const std::string& event, const std::string&) {
    if (event == "EndAnimation") EndAnimation();
}

void BoosterController::EndAnimation() {
    // The handle is read again because the block may have gone while the animation played. The
    // conversion is then skipped, but the turn is still handed back below.
    if (GameBlock* b = block.get()) {
        b->Setting(b->color, eID, 1, 0);
        b->ApplySprite();
        if (GameTile* cell = b->Tile()) {
            DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
            if (engine::GameObject* flash = pool ? pool->GetObjectForType("Particle_ChangeItem", false) : nullptr)
                flash->SetPosition(cell->GetWorldPosition());
        }
    }
    // The board stops waiting for the animation before the turn goes back to the player.
    if (auto* hold = gameObject()->GetComponent<CountedEffect>()) hold->ReleaseAll();
    // During the tutorial the change to WaitUserInputLogic is left out, while the pop condition is
    // still cleared and swaps are still allowed again.
    BlockManager* blocks = BlockManager::GetInstance();
    if (blocks) blocks->ClearPopCondition();
    if (!TutorialActive())
        if (LogicManager* loop = LogicManager::GetInstance())
            loop->ChangeLogicState(std::make_shared<LogicStates::WaitUserInputLogic>());
    if (blocks) blocks->IsSwapAble = true;
    if (SoundManager* sound = SoundManager::GetInstance()) sound->Play(sound->BlockCreateItem);
    engine::GameObject::Destroy(gameObject());
}

}  // namespace game
