#include "_GamePlay/_Manager/LogicManager.h"

#include "_GamePlay/LogicStates/DropLogic.h"
#include "_GamePlay/TurnLoopSeam.h"
#include "_GamePlay/LogicStates/MapSettingLogic.h"
#include "_GamePlay/LogicStates/ObstacleLogic.h"

namespace game {

void LogicManager::Awake() {
    // The board asks the loop's state through this seam (drags act only while waiting for
    // input; a booster's end hands the loop to a new drop state).
    TurnLoopSeam::Install({[] {
                               LogicManager* logic = GetInstance();
                               return logic ? logic->GetStateName() : std::nullopt;
                           },
                           [] {
                               if (LogicManager* logic = GetInstance())
                                   logic->ChangeLogicState(StateMachine::Make<LogicStates::DropLogic>());
                           }});
}

void LogicManager::OnDestroy() { TurnLoopSeam::Reset(); }

void LogicManager::Init() { _stateMachine.Init(StateMachine::Make<LogicStates::MapSettingLogic>()); }

void LogicManager::Update() {
    _stateMachine.Update();
    if (auto* label = stateName.get()) label->text = GetStateName().value_or("");
}

bool LogicManager::IsState(const char* name) const {
    auto current = GetStateName();
    return current && *current == name;
}

void LogicManager::Clear() {
    LogicStates::ObstacleLogic::ObstacleActive = true;
    _stateMachine.Clear();
}

}  // namespace game
