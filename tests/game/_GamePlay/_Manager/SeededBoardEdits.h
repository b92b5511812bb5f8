#pragma once
// Edits the seeded search boards share: a behaviour flag turned by hand, and a board settled
// so that nothing can fall any more. Each tells the pieces' cells and the board count, as the
// game's own setters do, so kept answers see the change.

#include "_GamePlay/BoardRevision.h"
#include "_GamePlay/GameTile.h"
#include "_GamePlay/_GameBlock/GameBlock.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "_GamePlay/_Manager/TileManager.h"
#include "engine/Random.h"

namespace seededboard {

// One of the flags the searches read, drawn from `rng`, turned over.
inline void FlipBehaviourFlag(game::GameBlock& b, engine::SeededRandom& rng) {
    bool* flags[] = {&b.property.moveProperty.Swap,       &b.property.moveProperty.Drop,
                     &b.property.moveProperty.AnotherDrop, &b.property.moveProperty.AnotherSwap,
                     &b.property.popProperty.ColorPop,    &b.property.popProperty.AnotherPop};
    bool* flag = flags[rng.Range(0, 6)];
    *flag = !*flag;
    b.OnCountedFieldChanged();
}

// No block can fall any more: fall marks cleared, and a block that could still fall into an
// empty cell given a behaviour that does not fall (the common case in play).
inline void Settle(game::TileManager& board, game::BlockManager& blocks) {
    for (const auto& h : blocks.blockList)
        if (h) h->IsDropped = false;
    for (const auto& h : board.tileDictionary.Ordered()) {
        game::GameBlock* b = h->NormalBlock();
        if (b && b->IsDropAble() && h->IsDropAble(h->DropDirection())) {
            b->property.moveProperty.Drop = false;
            b->OnCountedFieldChanged();
        }
    }
    game::BoardRevision::Bump();
}

}  // namespace seededboard
