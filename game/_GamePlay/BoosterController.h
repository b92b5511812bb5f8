#pragma once
// A booster granted on the board: its animation plays over the chosen block ("Start", or
// "StartSkip" during the practice tutorial), and its end event (EndAnimation) turns the block
// into the special, hands the turn back to the player and removes the animation. The template
// (BoardTemplates, "BoosterChangeItem") shows the booster shrinking onto the block.

#include "_GamePlay/_GameBlock/GameBlock.h"
#include "_Module/EID.h"
#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"

namespace game {

class BoosterController : public engine::Component {
public:
    GameBlock::Ref block;
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::SpriteRenderer> renderer;
    EID eID = EID::NONE;

    void StartAnimation(GameBlock* Block, EID eid, engine::SpritePtr sprite);
    void EndAnimation();
    void OnEvent(const std::string& event, const std::string& arg) override;
};

}  // namespace game
