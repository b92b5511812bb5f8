#pragma once
// Base of what a node draws: a colour (alpha included) and whether the pointer can hit it.
// A graphic that the pointer can hit takes the pointer from everything beneath it.

#include "engine/Component.h"
#include "engine/Vector.h"

namespace engine::ui {

class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;
};

}  // namespace engine::ui
