/*
 * Decides whether lava may grow in a phase and picks the cell beside a creator where it goes. Hits
 * only set IsDamaged; MayGrow reads and clears these marks for the whole list, and FindGrowCell
 * then searches the four straight neighbours of one creator.
 */
#include "_GamePlay/_GameBlock/ObLavaCreator.h"

#include <algorithm>
#include <array>

#include "_GamePlay/GameTile.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "_GamePlay/_Manager/TileManager.h"
#include "engine/Random.h"

namespace game {

void ObLavaCreator::SetProperty(const BlockProperty* record) {
    GameBlock::SetProperty(record);
    if (Highlight* h = highlight.get()) h->Init();
}

void ObLavaCreator::SetHighlight(bool value) {
    ObstacleBlock::SetHighlight(value);
    if (Highlight* h = highlight.get()) h->SetHighlight(value);
}

// The marks are cleared only after the whole list has been read, so one creator that was hit holds
// back all of them. Blocks of other types in the list are passed over.
bool ObLavaCreator::MayGrow(const std::vector<GameBlock*>& creators) {
    bool hit = false;
    for (GameBlock* b : creators)
        if (auto* c = dynamic_cast<ObLavaCreator*>(b); c && c->IsDamaged) hit = true;
    if (!hit) return true;
    for (GameBlock* b : creators)
        if (auto* c = dynamic_cast<ObLavaCreator*>(b)) c->IsDamaged = false;
    return false;
}

GameTile* ObLavaCreator::FindGrowCell() const {
    const GameTile* cell = Tile();
    const TileManager* board = TileManager::GetInstance();
    const BlockManager* blocks = BlockManager::GetInstance();
    if (!cell || !board) return nullptr;
    // Shuffles from the back: the last place swaps with one of indices 0 to 3, the next with 0 to
    // 2, then 0 to 1. The cells below keep this order, so the first match in a pass is a random
    // one.
    std::array<EDirection, 4> sides = {EDirection::UP, EDirection::DOWN, EDirection::LEFT, EDirection::RIGHT};
    for (std::size_t i = sides.size(); i > 1; --i)
        std::swap(sides[i - 1], sides[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(i)))]);
    std::vector<GameTile*> around;
    for (EDirection side : sides) {
        GameTile* next = board->GetConnectedTileOrNull(cell->Matrix(), side);
        if (!next || next->TileKind() == ETileKind::VOID || next->TileKind() == ETileKind::LADDER) continue;
        if (board->CheckBarricade(cell->Matrix(), side) || next->GetTopBlockOrNull()) continue;
        around.push_back(next);
    }
    // Three passes make the kind of cell count for more than the shuffled order: if LEFT comes
    // first with a bomb and UP later with a normal block, UP is taken.
    for (GameTile* t : around)
        if (!t->NormalBlock()) return t;
    const auto kindOf = [blocks](const GameTile* t) {
        const GameBlock* b = t->NormalBlock();
        // Without a block manager the kind is NONE, so only a cell with no normal block can be
        // chosen.
        return blocks && b ? blocks->GetBlockKind(b->id) : EBlockKind::NONE;
    };
    for (GameTile* t : around)
        if (kindOf(t) == EBlockKind::NORMAL) return t;
    for (GameTile* t : around)
        if (kindOf(t) == EBlockKind::BOMB) return t;
    return nullptr;
}

}  // namespace game
