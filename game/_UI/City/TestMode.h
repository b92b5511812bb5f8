#pragma once
// Carried by test scenes of the world map: turns on the star chest's test mode and shows the
// edit-stage button.

#include "_UI/City/StarChestStatus.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace game {

class TestMode : public engine::Component {
public:
    engine::Handle<StarChestStatus> starChest;
    engine::Handle<engine::GameObject> editStageButton;

    void Start() override;
};

}  // namespace game
