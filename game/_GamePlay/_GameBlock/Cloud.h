#pragma once
// The bandage (seaweed): an ordinary obstacle drawn by its own renderer.

#include "_GamePlay/_GameBlock/ObstacleBlock.h"

namespace game {

class Cloud : public ObstacleBlock {
public:
    engine::Handle<engine::SpriteRenderer> cloudRender;

    void Init() override;
    void SetHighlight(bool value) override;
};

}  // namespace game
