#include "_Module/StateMachine.h"

namespace game {

void StateMachine::ChangeState(StatePtr newState) {
    if (!newState) return;
    StatePtr old = _current_state;  // keeps the old state alive through its own Exit
    if (old) old->Exit();
    _current_state = newState;
    newState->Enter();  // may change state again; newState stays alive until this returns
}

void StateMachine::Update() {
    StatePtr current = _current_state;  // a change inside Update must not free the running state
    if (current) current->Update();
}

void StateMachine::Clear() {
    StatePtr current = _current_state;
    if (current) current->Exit();
    _current_state.reset();
}

std::optional<std::string> StateMachine::GetStateName() const {
    if (!_current_state) return std::nullopt;
    return _current_state->GetStateName();
}

}  // namespace game
