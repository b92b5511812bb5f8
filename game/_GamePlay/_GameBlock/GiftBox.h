#pragma once
// The gift box: a coloured piece that matches like a block; when it is removed it leaves a
// special block in its cell (the reward roll of ObstacleBlock).

#include "_GamePlay/_GameBlock/ObstacleBlock.h"

namespace game {

class GiftBox : public ObstacleBlock {
public:
    engine::Handle<engine::SpriteRenderer> giftRenderer;

    void Init() override;
    void SetHighlight(bool value) override;
};

}  // namespace game
