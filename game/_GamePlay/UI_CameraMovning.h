#pragma once
// Keeps the interface camera (on this object) over the main camera, at the same zoom.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace game {

class UI_CameraMovning : public engine::Component {
public:
    engine::Handle<engine::GameObject> _MainCamera_Transform;
    void Update() override;
};

}  // namespace game
