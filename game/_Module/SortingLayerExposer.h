#pragma once
// Puts the drawables of its object (sprite and text renderers) into a named sorting layer
// and order when enabled.

#include <string>

#include "engine/Component.h"

namespace game {

class SortingLayerExposer : public engine::Component {
public:
    std::string SortingLayerName = "Default";
    int SortingOrder = 0;

    void apply();
    void OnEnable() override;
};

}  // namespace game
