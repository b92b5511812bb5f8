/*
 * Adds an opening step to an ordinary obstacle: the base class handles the hit first, and
 * OpenAtOne then looks at the hit points that are left.
 */
#include "_GamePlay/_GameBlock/Clam.h"

#include "_Module/SoundManager.h"

namespace game {

void Clam::Init() {
    ObstacleBlock::Init();
    if (auto* r = clamRender.get()) {
        r->sortingOrder = 401;
        // Replaces whatever renderer the base Init left, so it has to follow that call.
        blockRenderer = r;
    }
}

void Clam::OpenAtOne() {
    // Tests the value and not a change, so another hit that leaves it at 1 plays the opening
    // again.
    if (hp != 1) return;
    if (SoundManager* sound = SoundManager::GetInstance()) sound->Play(sound->clamOpen);
    SetAnimTrigger("Damage");
}

void Clam::SidePop(EColor sideColor, EDirection direction) {
    ObstacleBlock::SidePop(sideColor, direction);
    OpenAtOne();
}

void Clam::BombPop() {
    ObstacleBlock::BombPop();
    OpenAtOne();
}

void Clam::SetHighlight(bool value) {
    ObstacleBlock::SetHighlight(value);
    if (auto* r = clamRender.get()) {
        r->sortingOrder = value ? 1401 : 401;
        r->maskInteraction =
            value ? engine::SpriteMaskInteraction::None : engine::SpriteMaskInteraction::VisibleInsideMask;
    }
}

}  // namespace game
