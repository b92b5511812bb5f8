#pragma once
// Edits the seeded search boards share: a behaviour flag turned by hand, and a board settled
// so that nothing can fall any more. Each tells the pieces' cells and the board count, as the
// game's own setters do, so kept answers see the change.

#include "_GamePlay/BoardRevision.h"
#include "_GamePlay/GameTile.h"
#include "_GamePlay/_GameBlock/GameBlock.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "_GamePlay/_Manager/TileManager.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Runtime.h"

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

// The plain block `b` and the plain block of `to` change cells, as a swap leaves them; nothing
// when either is missing, they are one, or `b` is not on the plain layer.
inline void SwapCells(game::GameBlock* b, game::GameTile* to) {
    game::GameTile* from = b->Tile();
    game::GameBlock* other = to ? to->NormalBlock() : nullptr;
    if (!from || !other || other == b || b->property.depth != game::EDepth::NORMAL) return;
    from->RemoveBlock(b);
    to->RemoveBlock(other);
    from->AddBlock(other);
    to->AddBlock(b);
    b->SetTile(to);
    other->SetTile(from);
}

// `b` out of the registry, or to its end (a new order), drawn from `rng`.
inline void Reregister(game::BlockManager& blocks, game::GameBlock* b, engine::SeededRandom& rng) {
    blocks.RemoveBlockFromList(b);
    if (rng.Range(0, 2)) blocks.AddBlock(b);
}

// One change between two searches of a board, of each kind the game makes, drawn from `rng`:
// the kinds the searches' kept grids and masks must see.
enum class Change {
    COLOUR, KIND, MOVING, DROP_MOVING, COMBINE, DROPPED, SWAP_CELLS, REGISTRY, CELL_KIND, BEHAVIOUR, TUNNEL,
    WINDOW, DESTROY, NOTHING, KINDS
};
inline void Make(Change change, game::TileManager& board, game::BlockManager& blocks, engine::SeededRandom& rng) {
    using namespace game;
    const int side = 9 * board.map99Matrix.x;
    const auto anyCell = [&] { return board.GetTileOrNull({rng.Range(0, side), rng.Range(0, side)}); };
    const auto& list = blocks.blockList;
    GameBlock* b = list.empty() ? nullptr : list[static_cast<std::size_t>(rng.Range(0, static_cast<int>(list.size())))].get();
    if (!b) return;
    switch (change) {
        case Change::COLOUR: b->Setting(static_cast<EColor>(rng.Range(0, 6)), b->id, b->hp, b->etc); break;
        case Change::KIND: {
            // A plain block becomes a special or back.
            static const EID kKinds[] = {EID::NORMAL, EID::HORIZONTAL, EID::VERTICAL, EID::RHOMBUS,
                                         EID::X,      EID::COLOR_BOMB, EID::FISH};
            if (b->id == EID::NORMAL || (b->id >= EID::HORIZONTAL && b->id <= EID::FISH)) b->id = kKinds[rng.Range(0, 7)];
            break;
        }
        case Change::MOVING: b->isMoving = !b->isMoving; break;
        case Change::DROP_MOVING: b->isDropMoving = !b->isDropMoving; break;
        case Change::COMBINE: b->IsCombine = !b->IsCombine; break;
        case Change::DROPPED: b->IsDropped = !b->IsDropped; break;
        case Change::SWAP_CELLS: SwapCells(b, anyCell()); break;
        case Change::REGISTRY: Reregister(blocks, b, rng); break;
        case Change::CELL_KIND:
            if (GameTile* cell = anyCell())
                cell->Setting(cell->Matrix(), rng.Range(0, 3) ? ETileKind::NORMAL : ETileKind::VOID,
                              static_cast<EDirection>(rng.Range(0, 4)));
            break;
        case Change::BEHAVIOUR: FlipBehaviourFlag(*b, rng); break;
        case Change::TUNNEL:
            if (GameTile* cell = anyCell()) cell->SetExitTunnel(rng.Range(0, 2) ? anyCell() : nullptr);
            break;
        case Change::WINDOW:
            if (board.map99Matrix.x == 2) board.SetPreViewLeftTopTileMatrix({rng.Range(0, 10), rng.Range(0, 10)});
            break;
        case Change::DESTROY: {
            // A piece or a whole cell destroyed where it stands: its handles read null once the
            // frame's destroys have run, and nothing else tells.
            GameTile* cell = anyCell();
            if (!cell) break;
            GameBlock* piece = cell->NormalBlock();
            engine::GameObject::Destroy(piece && rng.Range(0, 2) ? piece->gameObject() : cell->gameObject());
            engine::Runtime::Get().Step();
            break;
        }
        case Change::NOTHING:
        case Change::KINDS: break;
    }
}

}  // namespace seededboard
