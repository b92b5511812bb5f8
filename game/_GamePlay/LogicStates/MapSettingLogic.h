#pragma once
// "MAPSETTING": builds the board and waits for the section tour and the opening effects.

#include "_GamePlay/LogicStates/StageLogicState.h"

namespace game::LogicStates {

class MapSettingLogic : public StageLogicState {
public:
    void Enter() override;
    void Update() override;
    void Exit() override;
};

}  // namespace game::LogicStates
