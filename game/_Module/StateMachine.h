#pragma once
// Holds one current LogicState and switches synchronously: Exit of the old state, then Enter
// of the new one, nested when an Enter changes state again. States are shared so that a state
// replaced while its own code runs stays alive until that code returns.

#include <memory>
#include <optional>
#include <string>

#include "_Module/LogicState.h"
#include "engine/Recycler.h"

namespace game {

class StateMachine {
public:
    using StatePtr = std::shared_ptr<LogicState>;

    // A newly made state, as make_shared makes it; the memory comes from states of that kind
    // that are gone, so a loop changing state every frame asks the heap for nothing.
    template <class S>
    static std::shared_ptr<S> Make() {
        return std::allocate_shared<S>(engine::RecyclingAllocator<S>{});
    }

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
