#pragma once
// "VICTORY_BOMB": every mission is done; the clear banner or ceremony takes over and hands
// back to the waiting state when it is through.

#include "_GamePlay/LogicStates/StageLogicState.h"

namespace game::LogicStates {

class VictoryLogic : public StageLogicState {
public:
    void Enter() override;
    void Update() override {}
    void Exit() override;
};

}  // namespace game::LogicStates
