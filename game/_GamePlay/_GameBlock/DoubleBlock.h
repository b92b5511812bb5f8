#pragma once
// The double block: two hit points when whole. A block left at 1 heals back to 2 in an obstacle
// phase before which it took no hit since the previous one.

#include "_GamePlay/_GameBlock/ObstacleBlock.h"
#include "_GamePlay/_Tutorial/Highlight.h"
#include "engine/AudioClip.h"

namespace game {

class DoubleBlock : public ObstacleBlock {
public:
    engine::Handle<engine::SpriteRenderer> doubleRenderer;
    engine::AudioClipPtr hitSound;
    engine::AudioClipPtr destroyObjSound;
    engine::AudioClipPtr recoverySound;
    engine::Handle<Highlight> highlight;
    bool isDamage = false;

    void Init() override;
    void Attacked(int damage, bool isShowParticle) override;
    void ActiveAbility() override;
    void SetHighlight(bool value) override;
};

}  // namespace game
