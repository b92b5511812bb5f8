#pragma once
// "BONUS_BOMB": the remaining moves become missiles, then the specials left on the board fire.

#include "_GamePlay/LogicStates/StageLogicState.h"

namespace game::LogicStates {

class BonusBombLogic : public StageLogicState {
public:
    void Enter() override;
    void Update() override;
    void Exit() override;
};

}  // namespace game::LogicStates
