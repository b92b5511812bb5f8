#pragma once
// "COMBINE": two swapped specials (or a colour bomb or booster with a normal block) fire
// together.

#include "_GamePlay/LogicStates/StageLogicState.h"

namespace game::LogicStates {

class CombineBombLogic : public StageLogicState {
public:
    void Enter() override;
    void Update() override;
    void Exit() override;
};

}  // namespace game::LogicStates
