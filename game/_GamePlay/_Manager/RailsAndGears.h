#pragma once
// The parts of a board that turn once per move: the rail unions (pieces carried one step along
// their rail) and the gears.

#include "engine/Routine.h"

namespace game {

class TileManager;

class RailsAndGears {
public:
    explicit RailsAndGears(TileManager& board) : board_(board) {}

    // Groups the rail pieces into unions by their order number, in order of first appearance.
    void SetRailUnion();
    // Starts the rail turn (IsRailEnd false until it ends); false when the board has no union.
    bool MovingRail();
    engine::Routine RailRoutine();
    // Starts the gear turn (IsRailEnd false until it ends).
    void MovingGear();
    engine::Routine GearRoutine();

private:
    TileManager& board_;
};

}  // namespace game
