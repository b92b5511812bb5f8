/*
 * SetProperty derives both pop flags and the animation from the colour, and ActiveAbility flips
 * the colour and runs it again.
 */
#include "_GamePlay/_GameBlock/TurnBox.h"

namespace game {

void TurnBox::SetProperty(const BlockProperty* record) {
    GameBlock::SetProperty(record);
    if (color == EColor::NONE || color == EColor::RED) {
        const bool open = color == EColor::RED;
        property.popProperty.BombPop = property.popProperty.SidePop = open;
        SetAnimBool("Turn", open);
    }
    if (auto* h = highlight.get()) h->Init();
}

void TurnBox::ActiveAbility() {
    if (color != EColor::RED && color != EColor::NONE) return;
    // The colour must change first because SetProperty reads it. The copy below keeps the record
    // passed in apart from the property member being written.
    Setting(color == EColor::RED ? EColor::NONE : EColor::RED, id, hp, etc);
    const BlockProperty own = property;
    SetProperty(&own);
    // The picture follows the state (the turn animation only plays over it).
    ApplySprite();
}

void TurnBox::SetHighlight(bool value) {
    ObstacleBlock::SetHighlight(value);
    if (auto* h = highlight.get()) h->SetHighlight(value);
}

}  // namespace game
