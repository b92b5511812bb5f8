#pragma once
// "ITEM_CREATE": the special blocks earned by the last pop appear.

#include "_GamePlay/LogicStates/StageLogicState.h"

namespace game::LogicStates {

class ItemCreateLogic : public StageLogicState {
public:
    void Enter() override;
    void Update() override;
    void Exit() override;
};

}  // namespace game::LogicStates
