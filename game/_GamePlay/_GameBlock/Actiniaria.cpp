/*
 * Turns hits into mission progress: both pops play the sound and the damage animation and end in
 * CountOne, and neither touches the hit points.
 */
#include "_GamePlay/_GameBlock/Actiniaria.h"

#include "_GamePlay/StageManager.h"
#include "_Module/SoundManager.h"

namespace game {

void Actiniaria::CountOne() {
    // Without a StageManager the hit is still seen and heard, but not counted.
    if (StageManager* stage = StageManager::GetInstance())
        stage->CollectMission(EID::ACTINIARIA, EColor::NONE, gameObject(), 0);
}

void Actiniaria::SidePop(EColor, EDirection) {
    if (SoundManager* sound = SoundManager::GetInstance()) sound->Play(sound->CameraFalsh);
    SetAnimTrigger("Damage");
    CountOne();
}

void Actiniaria::BombPop() {
    // A blast that reaches the piece again while the flag is set adds nothing; SidePop has no such
    // guard, so each call counts.
    if (IsBombed) return;
    IsBombed = true;
    SetAnimTrigger("Damage");
    if (SoundManager* sound = SoundManager::GetInstance()) sound->Play(sound->CameraFalsh);
    CountOne();
}

void Actiniaria::SetHighlight(bool value) {
    ObstacleBlock::SetHighlight(value);
    if (auto* core = coreRenderer.get()) {
        core->sortingOrder = value ? 32 : 400;
        core->maskInteraction =
            value ? engine::SpriteMaskInteraction::None : engine::SpriteMaskInteraction::VisibleInsideMask;
    }
}

}  // namespace game
