#pragma once
// Common ground of the turn loop's states: the managers they drive and the skip switch.

#include <memory>

#include "_Module/LogicState.h"
#include "_Module/StateMachine.h"

namespace game {

class BlockManager;
class TileManager;
class StageManager;
class LogicManager;

namespace LogicStates {

class StageLogicState : public LogicState {
protected:
    static BlockManager* Blocks();
    static TileManager* Board();
    static StageManager* Stage();
    static void Change(std::shared_ptr<LogicState> next);
    template <class S>
    static void ChangeTo() {
        Change(StateMachine::Make<S>());
    }
    // While the player skips the end-of-stage bombing, states hand straight over to the
    // waiting state. Answers true when it did.
    static bool SkipTest();
};

}  // namespace LogicStates
}  // namespace game
