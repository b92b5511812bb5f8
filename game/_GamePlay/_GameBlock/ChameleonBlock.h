#pragma once
// The chameleon: a coloured piece that matches like a block and takes a new colour in every
// obstacle phase (held in AnimationManager::AnimCount until its change animation ends). Made
// the master of a special by a match, its kind becomes that special, which it fires with its
// next pop or blast.

#include <string>

#include "_GamePlay/_GameBlock/ObstacleBlock.h"
#include "engine/Animator.h"

namespace game {

class ChameleonBlock : public ObstacleBlock {
public:
    engine::SpritePtr chameleonBaseSprite;
    engine::Handle<engine::SpriteRenderer> baseRenderer;
    engine::Handle<engine::SpriteRenderer> ChangeColorSprite;
    engine::Handle<engine::SpriteRenderer> nextColorSprite;
    engine::Handle<engine::Animator> chameleonAnimator;
    bool isFirst = true;

    void Setting(EColor color_, EID id_, int hp_, int etc_) override;
    void ApplySprite() override;
    void Pop(bool isShowParticle) override;
    void BombPop() override;
    void Clear() override;
    void ActiveAbility() override;
    void SetHighlight(bool value) override;
    // When its block animation state is entered.
    void ChameleonAnimInit();
    // When its colour-change state is left.
    void ChameleonAnimEnd();

    // A new colour from RED..PURPLE, never the current one.
    static EColor NextColor(EColor current);

    void OnEvent(const std::string& event, const std::string& arg) override;
    // Destroyed while changing: its end will not come, so it gives back its hold.
    void OnDestroy() override;

private:
    bool AsSpecial() const { return id >= EID::HORIZONTAL && id <= EID::COLOR_BOMB; }
    void FireAsSpecial();
    engine::SpritePtr ColourSprite(EColor c) const;

    bool changing_ = false;
};

}  // namespace game
