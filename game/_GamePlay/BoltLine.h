#pragma once
// Draws one line of a colour-bomb bolt: from the bolt's root (at the bomb) to its moving end
// point, every frame.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace game {

class BoltLine : public engine::Component {
public:
    engine::Handle<engine::GameObject> from;
    engine::Handle<engine::GameObject> to;
    void LateUpdate() override;
};

}  // namespace game
