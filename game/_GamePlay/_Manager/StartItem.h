#pragma once
// The rewarded start item: a random plain block of the shown window becomes 0 VERTICAL,
// 1 HORIZONTAL, 2 RHOMBUS or 3 COLOR_BOMB when the icon flown onto it lands. Only a block that
// stands still (not moving, falling, marked for a match or combining) on a cell that can pop
// and swap is taken, and on landing only while it is still on the cell it was taken on;
// otherwise another such block is taken then. Nothing for another number, without such a
// block, without the icon's sprite or a flying object.

#include "_Module/EID.h"

namespace game {

class BlockManager;
class GameBlock;
class GameTile;

class StartItem {
public:
    static EID Kind(int ranNum);
    // Starts the icon's flight onto a random block that qualifies.
    static void Add(BlockManager& blocks, int ranNum);
    // A random block that qualifies; null when there is none.
    static GameBlock* PickTarget(const BlockManager& blocks);
    // The block may take the item, standing on `cell`.
    static bool Qualifies(const GameBlock& block, const GameTile* cell);
};

}  // namespace game
