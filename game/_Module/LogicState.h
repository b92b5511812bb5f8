#pragma once
// A named state of a StateMachine. Concrete states set STATE_NAME in their own Enter.

#include <optional>
#include <string>

namespace game {

class LogicState {
public:
    virtual ~LogicState() = default;
    virtual void Enter() = 0;
    virtual void Update() = 0;
    virtual void Exit() = 0;

    // Nothing until the state names itself.
    const std::optional<std::string>& GetStateName() const { return STATE_NAME; }

    std::optional<std::string> STATE_NAME;
    float StateTime = 0;
};

}  // namespace game
