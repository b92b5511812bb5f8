#pragma once
// The advertisement manager's state in the map scene: the app-open cool-down counts.

#include "_Module/LogicState.h"
#include "engine/Handle.h"

namespace game {

class ADManager;

class Main_SceneState : public LogicState {
public:
    explicit Main_SceneState(ADManager* manager) : manager_(manager) {}
    void Enter() override;
    void Update() override {}
    void Exit() override;

private:
    engine::Handle<ADManager> manager_;
};

}  // namespace game
