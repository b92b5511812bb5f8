#pragma once
// The turn box: its colour is its state, RED open and NONE closed, and it switches in every
// obstacle phase. Only while open does it take side and blast damage.

#include "_GamePlay/_GameBlock/ObstacleBlock.h"
#include "_GamePlay/_Tutorial/Highlight.h"

namespace game {

class TurnBox : public ObstacleBlock {
public:
    engine::Handle<Highlight> highlight;

    void SetProperty(const BlockProperty* record) override;
    void ActiveAbility() override;
    void SetHighlight(bool value) override;
};

}  // namespace game
