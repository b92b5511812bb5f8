#pragma once
// Fits its object's canvas into the safe area and orders it relative to a root canvas.

#include "engine/Component.h"

namespace game {

class CanvasPropertyOverrider : public engine::Component {
public:
    bool isSafeCanvas = true;
    int additionalSortingOrder = 0;

    void UpdateCanvasProperty(int rootSortingOrder);
};

}  // namespace game
