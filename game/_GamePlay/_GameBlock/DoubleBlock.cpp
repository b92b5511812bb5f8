#include "_GamePlay/_GameBlock/DoubleBlock.h"

#include "_Module/SoundManager.h"

namespace game {

void DoubleBlock::Init() {
    ObstacleBlock::Init();
    isDamage = false;  // a block taken again from the pool starts unhit
    if (doubleRenderer) blockRenderer = doubleRenderer;
    if (auto* h = highlight.get()) h->Init();
}

void DoubleBlock::Attacked(int damage, bool isShowParticle) {
    if (SoundManager* sound = SoundManager::GetInstance()) {
        if (hp == 1) sound->Play(destroyObjSound);
        else if (hp == 2) sound->Play(hitSound);
    }
    ObstacleBlock::Attacked(damage, isShowParticle);
    // Also for a hit the damaged cell ignored: the block counts as hit in this move.
    SetAnimTrigger("Damage");
    isDamage = true;
}

void DoubleBlock::ActiveAbility() {
    if (isDamage) {
        isDamage = false;
        return;
    }
    if (hp != 1) return;
    hp = 2;
    // The picture follows the hit points (the recovery animation only plays over it).
    ApplySprite();
    SetAnimTrigger("Recovery");
    if (SoundManager* sound = SoundManager::GetInstance()) sound->Play(recoverySound);
}

void DoubleBlock::SetHighlight(bool value) {
    ObstacleBlock::SetHighlight(value);
    if (auto* h = highlight.get()) h->SetHighlight(value);
}

}  // namespace game
