#pragma once
// A text drawn in the world at its object's transform.

#include <string>

#include "engine/Component.h"
#include "engine/Vector.h"

namespace engine {

class TextMesh : public Component {
public:
    std::string text;
    Color color{};
    float characterSize = 0.1f;
    int fontSize = 32;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
};

}  // namespace engine
