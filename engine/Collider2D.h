#pragma once
// A box that receives pointer events (press, drag, release, enter, over, exit) for the
// components of its object. The topmost collider under the pointer wins: the highest
// `order`, then the latest made.

#include "engine/Component.h"
#include "engine/Vector.h"

namespace engine {

class Collider2D final : public Component {
public:
    Vec2 size{1, 1};  // world units at scale 1
    Vec2 offset{};
    int order = 0;

    bool Contains(Vec2 world) const;
};

}  // namespace engine
