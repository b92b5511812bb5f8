#pragma once
// Hosts the stage's turn loop: one state machine stepped once per frame. The current state's
// name is the loop's public handle ("WAITUSERINPUT" is the only state that takes input).

#include <memory>
#include <optional>
#include <string>

#include "_Module/Singleton.h"
#include "_Module/StateMachine.h"
#include "engine/Handle.h"
#include "engine/TextMesh.h"

namespace game {

class LogicManager : public Singleton<LogicManager> {
public:
    void Awake() override;
    void OnDestroy() override;
    void Init();
    void Update() override;
    std::optional<std::string> GetStateName() const { return _stateMachine.GetStateName(); }
    bool IsState(const char* name) const;
    void ChangeLogicState(StateMachine::StatePtr state) { _stateMachine.ChangeState(std::move(state)); }
    // Before a new editor test play: obstacles may act again, and no state is held.
    void Clear();
    LogicState* GetCurrentState() const { return _stateMachine.GetCurrentState(); }

    engine::Handle<engine::TextMesh> stateName;  // optional label showing the state's name

private:
    StateMachine _stateMachine;
};

}  // namespace game
