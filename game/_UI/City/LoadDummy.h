#pragma once
// The start scene's only component: 0.1 s after it starts it loads the loading scene. Nothing
// else loads that scene, so the boot runs once per launch.

#include "engine/Component.h"
#include "engine/Routine.h"

namespace game {

class LoadDummy : public engine::Component {
public:
    static constexpr const char* kLoadScene = "LoadScene";
    static constexpr float kDelay = 0.1f;

    void Start() override;

private:
    engine::Routine HandOver();
};

}  // namespace game
