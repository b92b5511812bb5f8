#pragma once
// "OBSTACLE": the obstacles' turn, once per accepted move, and the broken rainbow box.

#include "_GamePlay/LogicStates/StageLogicState.h"

namespace game::LogicStates {

class ObstacleLogic : public StageLogicState {
public:
    void Enter() override;
    void Update() override;
    void Exit() override;

    // Cleared when a swap is accepted; the first obstacle state after that move's cascade runs
    // the obstacle phase and sets it again. Process-wide: true when the program starts.
    static inline bool ObstacleActive = true;
    static inline int LavaCount = 0;
    static inline int BandageCount = 0;

    bool isRainbowBoxOpen = false;
};

}  // namespace game::LogicStates

namespace game {
using LogicStates::ObstacleLogic;
}  // namespace game
