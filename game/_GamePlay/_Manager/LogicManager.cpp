#include "_GamePlay/_Manager/LogicManager.h"

#include "_GamePlay/LogicStates/DropLogic.h"
#include "_GamePlay/LogicStates/MapSettingLogic.h"
#include "_GamePlay/LogicStates/ObstacleLogic.h"

namespace game {

void LogicManager::Init() { _stateMachine.Init(std::make_shared<LogicStates::MapSettingLogic>()); }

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

void LogicManager::ResetStatics() {
    LogicStates::ObstacleLogic::ObstacleActive = true;
    LogicStates::ObstacleLogic::LavaCount = 0;
    LogicStates::ObstacleLogic::BandageCount = 0;
    LogicStates::DropLogic::createTime = 0;
}

}  // namespace game
