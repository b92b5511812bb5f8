#pragma once
// The four move flags of a block kind.

namespace game {

struct BlockMoveProperty {
    bool Swap = false;         // a NORMAL-layer block with it can be swapped
    bool Drop = false;         // the block falls
    bool AnotherDrop = false;  // every block of a cell needs it for the cell to hand on or take a falling block
    bool AnotherSwap = false;  // every block of a cell needs it for the cell to take part in a swap
    bool operator==(const BlockMoveProperty&) const = default;
};

}  // namespace game
