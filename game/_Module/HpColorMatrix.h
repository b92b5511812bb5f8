#pragma once
// The sprites of one colour by hit points: hit points h show hp[h - 1].

#include <vector>

#include "_Module/EColor.h"
#include "engine/Sprite.h"

namespace game {

struct HpColorMatrix {
    EColor color = EColor::RED;
    std::vector<engine::SpritePtr> hp;
};

}  // namespace game
