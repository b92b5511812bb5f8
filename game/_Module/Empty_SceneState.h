#pragma once
// The advertisement manager's scene state before the first map or stage scene: no cool-down
// counts.

#include "_Module/LogicState.h"

namespace game {

class Empty_SceneState : public LogicState {
public:
    void Enter() override {}
    void Update() override {}
    void Exit() override {}
};

}  // namespace game
