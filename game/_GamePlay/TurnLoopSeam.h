#pragma once
// What the board asks of the turn loop: the name of its current state and the hand-over to a
// new drop state. The turn loop (LogicManager) installs itself here when it wakes, so the board
// does not include the loop that drives it; with nothing installed (a board without a stage, as
// in the editor) there is no state name and the hand-over is only logged.

#include <functional>
#include <optional>
#include <string>

namespace game {

class TurnLoopSeam {
public:
    struct Handlers {
        // The current state's name; none while the loop has no state.
        std::function<std::optional<std::string>()> stateName;
        // Changes the loop to a new drop state.
        std::function<void()> changeToDrop;
    };

    static std::optional<std::string> GetStateName();
    static void ChangeToDropState();

    static void Install(Handlers handlers);
    // Back to nothing installed.
    static void Reset();

private:
    static Handlers& Slot();
};

}  // namespace game
