#pragma once
// The colours of rail and rope orders 1-8 (white, yellow, green, blue, cyan, red, grey, black),
// at half opacity on the panels' order images; any other order is invisible.

#include "engine/Vector.h"

namespace game {

class EditorOrderColors {
public:
    // The order's hue at full opacity; (0, 0, 0, 0) outside 1-8.
    static engine::Color Hue(int order);
    // The panels' order images: the hue at alpha 0.5, invisible outside 1-8.
    static engine::Color ImageTint(int order);
};

}  // namespace game
