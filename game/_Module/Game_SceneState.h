#pragma once
// The advertisement manager's state in the stage scene: both cool-downs count, and each entry
// is one more stage played towards the next rule-driven interstitial.

#include "_Module/LogicState.h"
#include "engine/Handle.h"

namespace game {

class ADManager;

class Game_SceneState : public LogicState {
public:
    explicit Game_SceneState(ADManager* manager) : manager_(manager) {}
    void Enter() override;
    void Update() override {}
    void Exit() override;

private:
    engine::Handle<ADManager> manager_;
};

}  // namespace game
