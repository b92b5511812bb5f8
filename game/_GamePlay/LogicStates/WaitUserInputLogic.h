#pragma once
// "WAITUSERINPUT": the resting state. Its enter decides what the settled board means (victory,
// bonus bombing, the clear result, the next section, the fail wait, a shuffle, or the board
// opened to the player); its update settles a finished swap and runs the hint and
// gravity-arrow timers.

#include <memory>
#include <vector>

#include "_GamePlay/HintInfo.h"
#include "_GamePlay/LogicStates/StageLogicState.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace game::LogicStates {

class WaitUserInputLogic : public StageLogicState {
public:
    void Enter() override;
    void Update() override;
    void Exit() override;

    static constexpr float kHintDelay = 3.0f;
    static constexpr float kGravityDelay = 7.0f;

    bool isShuffle = true;
    bool isVictoryWait = false;
    bool isFailWait = false;
    bool isHintShow = false;
    std::vector<engine::Handle<engine::GameObject>> _hintParticles;
    std::shared_ptr<HintInfo> hintInfo;
    float gravityTime = 0;

private:
    void ShowHint();
    void PlayHintedMove();
    static bool TutorialActive();
};

}  // namespace game::LogicStates
