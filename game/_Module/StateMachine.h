#pragma once
// Holds one current LogicState and switches synchronously: Exit of the old state, then Enter
// of the new one, nested when an Enter changes state again. States are shared so that a state
// replaced while its own code runs stays alive until that code returns.

#include <memory>
#include <optional>
#include <string>

#include "_Module/LogicState.h"

namespace game {

class StateMachine {
public:
    using StatePtr = std::shared_ptr<LogicState>;

    void Init(StatePtr initState) { ChangeState(std::move(initState)); }
    void ChangeState(StatePtr newState);
    void Update();
    void Clear();
    std::optional<std::string> GetStateName() const;
    LogicState* GetCurrentState() const { return _current_state.get(); }
    void Set_CurrentState(StatePtr state) { _current_state = std::move(state); }

private:
    StatePtr _current_state;
};

}  // namespace game
