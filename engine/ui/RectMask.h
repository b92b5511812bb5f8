#pragma once
// Clips the drawing and the pointer hits of everything below the node to its rectangle
// (a scroll view's viewport).

#include "engine/Component.h"

namespace engine::ui {

class RectMask : public Component {};

}  // namespace engine::ui
