#pragma once
// "POP": one match step. Pops the groups found, or decides where a settled board goes next.

#include "_GamePlay/LogicStates/StageLogicState.h"

namespace game::LogicStates {

class PopLogic : public StageLogicState {
public:
    void Enter() override;
    void Update() override;
    void Exit() override;

    bool isGoDropLogic = false;
    bool isGoWaitUserInputLogic = false;
};

}  // namespace game::LogicStates
