#pragma once
// A straight line between two points of the node's frame (reference units, relative to the
// node's pivot point).

#include "engine/ui/Graphic.h"

namespace engine::ui {

class UiLine : public Graphic {
public:
    Vec2 from{0, 0};
    Vec2 to{100, 0};
    float thickness = 6;  // reference units

    UiLine() { raycastTarget = false; }
};

}  // namespace engine::ui
