/*
 * Keeps one process-wide set of callbacks through which the board reaches the turn loop; Install
 * replaces the whole set and Reset empties it.
 */
#include "_GamePlay/TurnLoopSeam.h"

#include "engine/Log.h"

namespace game {

TurnLoopSeam::Handlers& TurnLoopSeam::Slot() {
    static Handlers handlers;
    return handlers;
}

std::optional<std::string> TurnLoopSeam::GetStateName() {
    const Handlers& h = Slot();
    // Each handler may be empty on its own, and calling an empty std::function would throw.
    return h.stateName ? h.stateName() : std::nullopt;
}

void TurnLoopSeam::ChangeToDropState() {
    const Handlers& h = Slot();
    if (h.changeToDrop) h.changeToDrop();
    else engine::Log::Info("TurnLoopSeam: no turn loop to hand the board to DROP");
}

void TurnLoopSeam::Install(Handlers handlers) { Slot() = std::move(handlers); }

void TurnLoopSeam::Reset() { Slot() = Handlers{}; }

}  // namespace game
