#pragma once
// A user-interface canvas: the order it is drawn in among canvases, and the anchors of its
// rectangle in 0..1 units of the screen (origin bottom-left).

#include "engine/Component.h"
#include "engine/Vector.h"

namespace engine {

class Canvas : public Component {
public:
    int sortingOrder = 0;
    Vec2 anchorMin{0, 0};
    Vec2 anchorMax{1, 1};
};

}  // namespace engine
