#pragma once
// Lifts a board object's renderers above the tutorial's dark mask.

#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/SpriteRenderer.h"

namespace game {

class Highlight : public engine::Component {
public:
    std::vector<engine::Handle<engine::SpriteRenderer>> targets;
    int depth = 400;

    void Init();
    void SetHighlight(bool value);

private:
    bool initialised_ = false;
    std::vector<int> orders_;
};

}  // namespace game
