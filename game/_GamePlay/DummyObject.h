#pragma once
// The decoration child of a rhombus bomb or colour bomb, which carries the piece's picture.

#include "engine/Component.h"

namespace game {

class DummyObject : public engine::Component {
public:
    void Clear();
    void SetHighlight(bool value);
};

}  // namespace game
