/*
 * Works out which pieces fall and moves them, asking the cells afresh for each check, so its marks
 * and moves can stand as the expected result for the tests. DropCheck first copies each cell's
 * answers and the paths, then runs the side and straight passes over them; Mark sets the fall
 * marks and refreshes the copied answers as it goes. Drop then follows those marks upwards from
 * the END cells, and EndDrop writes the marks anew for the next check. The relic methods look at
 * where pieces rest and clear relics off their targets.
 */
#include "game/_GamePlay/_Manager/FallingReference.h"

#include "_GamePlay/GameTile.h"
#include "_GamePlay/_GameBlock/GameBlock.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "_GamePlay/_Manager/TileManager.h"

using namespace game;

namespace fallref {

namespace {

// The side is meant relative to a DOWN drop and turns with the drop direction: for a cell dropping
// RIGHT, side RIGHT becomes UP_RIGHT. Anything other than RIGHT counts as the left side, and a
// cell without a drop direction gets NONE.
EDirection SideDropDirectionOf(EDirection drop, EDirection side) {
    const bool right = side == EDirection::RIGHT;
    switch (drop) {
        case EDirection::UP: return right ? EDirection::UP_LEFT : EDirection::UP_RIGHT;
        case EDirection::LEFT: return right ? EDirection::DOWN_LEFT : EDirection::UP_LEFT;
        case EDirection::RIGHT: return right ? EDirection::UP_RIGHT : EDirection::DOWN_RIGHT;
        case EDirection::DOWN: return right ? EDirection::DOWN_RIGHT : EDirection::DOWN_LEFT;
        default: return EDirection::NONE;
    }
}

// True when the stack holds a normal piece whose own cell is another one. Marking that piece
// elsewhere could change this cell's answers unnoticed, so BeginPasses keeps no facts for such a
// cell.
bool HoldsOthersPiece(const GameTile* cell) {
    for (const auto& h : cell->blocks)
        if (const GameBlock* b = h.get(); b && b->property.depth == EDepth::NORMAL && b->Tile() != cell) return true;
    return false;
}

}  // namespace

// A tunnel exit wins over the drop direction; otherwise it is the neighbour in that direction,
// with ladders passed over. May be null.
GameTile* ReferenceFalling::StraightDestination(GameTile* cell) const {
    if (!cell) return nullptr;
    if (GameTile* exit = cell->ExitTile()) return exit;
    return GameTile::PassLadders(cell->GetConnectTileOrNull(cell->DropDirection()));
}

void ReferenceFalling::BeginPasses() {
    inPasses_ = true;
    facts_.clear();
    walls_ = TileManager::GetInstance();
    for (const auto& h : board_.tileDictionary.Ordered()) {
        GameTile* c = h.get();
        // Tunnel entrances and cells sharing a piece stay out of the facts, so the passes put
        // their questions to the cell itself each time.
        if (!c || c->ExitTile() || HoldsOthersPiece(c)) continue;
        facts_[c] = {c->IsDropAble(EDirection::NONE), c->IsDroppedAble()};
    }
    // The paths are laid end to end in one array. A PassPath holds an index, not a pointer,
    // because the array can move while it grows: paths of 4 and 3 cells start at 0 and 4.
    passCells_.clear();
    passPaths_.clear();
    for (const auto& path : board_.endToStartTiles) {
        PassPath p{passCells_.size(), path.size(), true};
        for (const auto& h : path) {
            GameTile* c = h.get();
            passCells_.push_back(c);
            if (c && c->ExitTile()) p.plain = false;
        }
        passPaths_.push_back(p);
    }
}

bool ReferenceFalling::HandsOn(const GameTile* cell) const {
    return Known(cell) ? facts_.at(cell).handsOn : cell->IsDropAble(EDirection::NONE);
}

bool ReferenceFalling::Takes(const GameTile* cell) const {
    return Known(cell) ? facts_.at(cell).takes : cell->IsDroppedAble();
}

// For a known cell the answer is put together from the facts: it hands on, the cell past any
// ladders takes a piece, and no wall shuts the way. Without a drop direction only the first
// counts.
bool ReferenceFalling::HandsOnStraight(const GameTile* cell) const {
    const EDirection way = cell->DropDirection();
    if (!Known(cell)) return cell->IsDropAble(way);
    if (!facts_.at(cell).handsOn) return false;
    if (way == EDirection::NONE) return true;
    const GameTile* target = GameTile::PassLadders(cell->GetConnectTileOrNull(way));
    if (!target || !Takes(target)) return false;
    return !(walls_ && walls_->CheckBarricade(cell->Matrix(), way));
}

void ReferenceFalling::Mark(GameTile* cell, GameBlock* block) {
    block->IsDropped = true;
    // Must come after IsDropped is set, since the answer is asked of the cell in its new state.
    // The piece's own cell is refreshed too when the piece was found in another stack.
    if (Known(cell)) facts_[cell].takes = cell->IsDroppedAble();
    if (GameTile* owner = block->Tile(); owner && owner != cell && Known(owner)) facts_[owner].takes = owner->IsDroppedAble();
}

bool ReferenceFalling::StraightPass() {
    bool marked = false;
    for (const PassPath& p : passPaths_) {
        GameTile* const* path = passCells_.data() + p.first;
        // Index 0 is the END side of the path and has nothing further down it. Going upstream lets
        // a mark set here count for the next cell in the same pass.
        for (std::size_t i = 1; i < p.count; ++i) {
            GameTile* cell = path[i];
            if (!cell || !HandsOnStraight(cell)) continue;
            GameTile* destination = StraightDestination(cell);
            if (!destination || !Takes(destination)) continue;
            if (GameBlock* b = cell->NormalBlock()) {
                Mark(cell, b);
                marked = true;
            }
        }
    }
    return marked;
}

// Looks down the path from i - 1 to 0: true once a cell takes a piece, provided every cell before
// it hands on. For i = 3 it visits 2, 1, 0; for i = 0 nothing, giving false.
bool ReferenceFalling::StraightWayOpens(GameTile* const* path, std::size_t i) const {
    for (std::size_t j = i; j-- > 0;) {
        const GameTile* down = path[j];
        if (!down) return false;
        if (Takes(down)) return true;
        if (!HandsOn(down)) return false;
    }
    return false;
}

bool ReferenceFalling::SidePass(EDirection side) {
    bool marked = false;
    for (const PassPath& p : passPaths_) {
        GameTile* const* path = passCells_.data() + p.first;
        bool opensBelow = false;
        for (std::size_t i = 0; i < p.count; ++i) {
            GameTile* cell = path[i];
            GameTile* next = i > 0 ? path[i - 1] : nullptr;
            const bool nextTakes = next && Takes(next);
            // Carries the answer of StraightWayOpens from cell to cell instead of walking again.
            // It has to stand before the continues below, or a skipped cell would break the chain.
            if (p.plain && i > 0) opensBelow = next && (nextTakes || (HandsOn(next) && opensBelow));
            if (!cell || !HandsOn(cell)) continue;
            if (nextTakes) continue;
            if (cell->ExitTile()) continue;
            if (p.plain ? opensBelow : StraightWayOpens(path, i)) continue;
            const EDirection way = SideDropDirectionOf(cell->DropDirection(), side);
            GameTile* target = cell->GetConnectTileOrNull(way);
            if (!target || !Takes(target) || !CheckNotBlockState(target, cell, side)) continue;
            // A cell may take a piece and still hold one; the side move is only allowed if that
            // one is already marked to fall.
            if (const GameBlock* there = target->NormalBlock(); there && !there->IsDropped) continue;
            cell->SideDropDirection = way;
            cell->IsSideDrop = true;
            if (GameBlock* b = cell->NormalBlock()) Mark(cell, b);
            // Counts as marked even if the cell has no normal piece, since the side mark itself
            // was raised.
            marked = true;
        }
    }
    return marked;
}

// Decides whether a side move from source may enter target: refused for a START target, for
// certain pairs of walls, and when a piece would come straight down into target anyway.
bool ReferenceFalling::CheckNotBlockState(GameTile* target, GameTile* source, EDirection side) const {
    if (!target || !source || !Takes(target) || target->TileKind() == ETileKind::START) return false;
    GameTile* up = board_.GetPreviousTileOrNull(target);
    if (!up) return true;
    const auto wallOnDrop = [this](const GameTile* c) { return board_.CheckBarricade(c->Matrix(), c->DropDirection()); };
    const auto wallOnSide = [this, side](const GameTile* c) { return board_.CheckBarricade(c->Matrix(), side); };
    if (const GameTile* next = board_.GetNextTileOrNull(source)) {
        if (wallOnSide(source) && wallOnSide(next)) return false;
        if (wallOnDrop(up) && wallOnSide(next)) return false;
    }
    if (up->TileKind() == ETileKind::VOID) return true;
    if (wallOnDrop(source) && wallOnDrop(up)) return false;
    if (wallOnDrop(source) && wallOnSide(source)) return false;
    GameTile* cell = up;
    // Climbs from the cell above target. One that hands on straight will fill target, so the side
    // move is refused; a piece that stays put plugs the way and allows it. The step count ends the
    // climb if the links run in a circle.
    for (std::size_t steps = 0; cell->TileKind() != ETileKind::START; ++steps) {
        if (HandsOnStraight(cell)) return false;
        if (cell->NormalBlock()) return true;
        GameTile* above = board_.GetPreviousTileOrNull(cell);
        if (!above || steps > board_.tileDictionary.size()) return true;
        cell = above;
    }
    if (const GameBlock* b = cell->NormalBlock()) {
        if (!b->IsDropAble() || !HandsOn(cell)) return true;
    }
    // At a START cell only a top layer that lets nothing drop still allows the side move; an open
    // START refuses it.
    for (const auto& h : cell->blocks)
        if (const GameBlock* b = h.get(); b && b->property.depth == EDepth::TOP && !b->property.moveProperty.AnotherDrop)
            return true;
    return false;
}

bool ReferenceFalling::DropCheck() {
    BeginPasses();
    bool any = false;
    const auto sides = [this] {
        // The right side is tried only when the left pass marked nothing.
        if (SidePass(EDirection::LEFT)) return true;
        return SidePass(EDirection::RIGHT);
    };
    // The call stands left of the || so that it runs whatever any holds. Sides are asked again
    // after the straight pass, whose marks can open new targets.
    any = sides() || any;
    any = StraightPass() || any;
    any = sides() || any;
    inPasses_ = false;
    return any;
}

// The cell's own gravity step as it stood: both questions asked in full.
void ReferenceFalling::DropCell(GameTile* cell) {
    if (!cell->IsDropAble(EDirection::NONE) || !cell->NormalBlock()) return;
    EDirection direction = cell->DropDirection();
    // The side mark is used up here, even if the move below then fails, and it skips the question
    // about the straight way.
    if (cell->IsSideDrop) {
        direction = cell->SideDropDirection;
        cell->IsSideDrop = false;
    } else if (!cell->IsDropAble(direction)) {
        return;
    }
    // Copied out first, so that moving a piece cannot upset a loop over the cell's own stack. At
    // most one piece leaves per call.
    std::vector<GameBlock*> candidates;
    for (const auto& h : cell->blocks)
        if (GameBlock* b = h.get(); b && b->property.depth == EDepth::NORMAL) candidates.push_back(b);
    if (GameTile* exit = cell->ExitTile()) {
        for (GameBlock* b : candidates) {
            if (!b->IsDropAble()) continue;
            if (b->EnterTunnel(exit, EDirection::NONE, EDirection::NONE)) {
                cell->RemoveBlock(b);
                return;
            }
        }
        return;
    }
    GameTile* next = cell->GetConnectTileOrNull(direction);
    if (!next || next->TileKind() == ETileKind::VOID) return;
    int ladders = 0;
    GameTile* target = GameTile::PassLadders(next, &ladders);
    if (!target) return;
    for (GameBlock* b : candidates) {
        if (!b->IsDropAble()) continue;
        // Past a ladder the piece travels as through a tunnel, since its target is not the
        // adjoining cell.
        const bool went = ladders > 0 ? b->EnterTunnel(target, EDirection::NONE, EDirection::NONE) : b->Drop(target);
        if (went) {
            cell->RemoveBlock(b);
            return;
        }
    }
}

void ReferenceFalling::Drop() {
    std::vector<GameTile*> frontier, wave;
    for (const auto& h : board_.endTiles)
        if (GameTile* cell = h.get()) frontier.push_back(cell);
    // Each round handles the cells one step further upstream, so a lower cell is emptied before
    // the one above it moves. In a column of four, the END cell goes in round 0 and the top cell
    // in round 3. The bound ends the loop on circular links.
    for (std::size_t round = 0; !frontier.empty() && round <= board_.tileDictionary.size(); ++round) {
        wave.swap(frontier);
        frontier.clear();
        for (GameTile* cell : wave) {
            DropCell(cell);
            if (GameTile* up = board_.GetPreviousTileOrNull(cell)) frontier.push_back(up);
        }
    }
}

void ReferenceFalling::EndDrop(game::BlockManager& blocks) {
    for (std::size_t i = 0; i < blocks.blockList.size(); ++i) {
        GameBlock* b = blocks.blockList[i].get();
        if (!b) continue;
        // Cleared before the cell is looked up, so a piece without a cell loses its mark too.
        // Marks are rewritten in list order, and later pieces are judged with the earlier ones
        // already changed.
        b->IsDropped = false;
        GameTile* cell = b->Tile();
        if (!cell) continue;
        const GameTile* below = cell->GetConnectTileOrNull(cell->DropDirection());
        if (below && below->TileKind() != ETileKind::START && below->IsDropAble(below->DropDirection()))
            b->IsDropped = true;
    }
}

namespace {
bool IsRelic(EID id) { return id == EID::DROP_RELIC1 || id == EID::DROP_RELIC2 || id == EID::DROP_RELIC3; }
}  // namespace

bool ReferenceFalling::CheckRelicDrop() const {
    for (const auto& h : board_.tileDictionary.Ordered()) {
        const GameTile* cell = h.get();
        if (!cell || !cell->IsRelicTarget) continue;
        // A relic still moving does not count as resting yet.
        if (const GameBlock* b = cell->NormalBlock(); b && IsRelic(b->id) && !b->isDropMoving) return true;
    }
    return false;
}

void ReferenceFalling::RelicRemove() {
    for (const auto& h : board_.tileDictionary.Ordered()) {
        GameTile* cell = h.get();
        if (!cell || !cell->IsRelicTarget) continue;
        GameBlock* relic = cell->NormalBlock();
        if (!relic || !IsRelic(relic->id) || relic->isDropMoving) continue;
        relic->Remove();
        cell->RemoveBlock(relic);
        relic->Clear();
    }
}

}  // namespace fallref
