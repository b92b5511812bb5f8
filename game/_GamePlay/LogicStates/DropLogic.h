#pragma once
// "DROP": one gravity step and, when the refill timer allows, one refill of the start cells.

#include "_GamePlay/LogicStates/StageLogicState.h"

namespace game::LogicStates {

class DropLogic : public StageLogicState {
public:
    void Enter() override;
    void Update() override;
    void Exit() override;

    // Shared by every drop step of the run, so refills keep their rhythm across steps.
    static inline float createTime = 0;
};

}  // namespace game::LogicStates
