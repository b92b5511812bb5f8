#pragma once
// The rewarded start item: a random plain block of the shown window becomes 0 VERTICAL,
// 1 HORIZONTAL, 2 RHOMBUS or 3 COLOR_BOMB when the icon flown onto it lands. Only a block that
// stands still (not moving, falling, marked for a match or combining) on a cell that can pop
// and swap is taken, and on landing only while it is still on the cell it was taken on;
// otherwise another such block is taken then. Nothing for another number, without such a
// block, without the icon's sprite or a flying object.
//
// The board booster (AddBooster) takes such a block the same way, but turns it into
// BOOSTER_GREATBOMB or BOOSTER_ASTERISK at once; the booster's animation (BoosterController)
// then plays over it and shows the new piece at its end. Swaps are off and the board waits
// until then. Nothing for another kind or without such a block; without the booster's sprite or
// its template the block stays turned and the board is handed back at once.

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
    static bool IsBoardBooster(EID kind) { return kind == EID::BOOSTER_GREATBOMB || kind == EID::BOOSTER_ASTERISK; }
    // Turns a random block that qualifies into the booster and starts its animation.
    static void AddBooster(BlockManager& blocks, EID kind);
    // A random block that qualifies; null when there is none.
    static GameBlock* PickTarget(const BlockManager& blocks);
    // The block may take the item, standing on `cell`.
    static bool Qualifies(const GameBlock& block, const GameTile* cell);
};

}  // namespace game
