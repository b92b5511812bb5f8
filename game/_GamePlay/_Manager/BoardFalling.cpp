#include "_GamePlay/_Manager/BoardFalling.h"

#include <algorithm>
#include <unordered_set>

#include "_GamePlay/BoardRevision.h"
#include "_GamePlay/GameTile.h"
#include "_GamePlay/_GameBlock/GameBlock.h"
#include "_GamePlay/_Manager/TileManager.h"
#include "engine/Log.h"

namespace game {

namespace {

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

}  // namespace

GameTile* BoardFalling::StraightDestination(GameTile* cell) const {
    if (!cell) return nullptr;
    if (GameTile* exit = cell->ExitTile()) return exit;
    return GameTile::PassLadders(cell->GetConnectTileOrNull(cell->DropDirection()));
}

void BoardFalling::ConnectEndToStartTile() {
    // The paths are part of the board's shape: the new list may have the old one's size and
    // storage, which is all the layout's key would see of it otherwise.
    BoardRevision::BumpLayout();
    board_.endToStartTiles.clear();
    indexed_ = false;  // the new list may reuse the old one's storage and size
    std::unordered_set<const GameTile*> visited;
    for (const auto& h : board_.startTiles) {
        TileManager::TileList path;
        for (GameTile* cell = h.get(); cell;) {
            path.emplace_back(cell);
            visited.insert(cell);
            if (cell->TileKind() == ETileKind::END) break;
            GameTile* next = StraightDestination(cell);
            if (!next || next->TileKind() == ETileKind::VOID || visited.count(next)) break;
            cell = next;
        }
        std::reverse(path.begin(), path.end());
        board_.endToStartTiles.push_back(std::move(path));
    }
    for (const auto& h : board_.endTiles) {
        GameTile* end = h.get();
        if (!end || IsExistEndToStartTile(end)) continue;
        TileManager::TileList path{engine::Handle<GameTile>(end)};
        std::unordered_set<const GameTile*> onPath{end};
        GameTile* cell = end;
        while (static_cast<int>(path.size()) < TileManager::kMaxUpstreamCells) {
            GameTile* up = nullptr;
            if (GameTile* entrance = cell->EntranceTile()) {
                if (entrance->ExitTile() == cell) up = entrance;
            } else if (GameTile* behind = cell->GetConnectTileOrNull(cell->ReverseDirection())) {
                if (behind->GetConnectTileOrNull(behind->DropDirection()) == cell) up = behind;
            }
            if (!up) break;
            // A tunnel that leads back onto its own straight run would repeat cells for ever.
            if (!onPath.insert(up).second) {
                engine::Log::Warn("TileManager: the drop path into END cell ({}, {}) runs in a circle; cut at ({}, {})",
                                  end->Matrix().x, end->Matrix().y, up->Matrix().x, up->Matrix().y);
                break;
            }
            path.emplace_back(up);
            cell = up;
        }
        board_.endToStartTiles.push_back(std::move(path));
    }
    indexed_ = false;
}

bool BoardFalling::IsExistEndToStartTile(const GameTile* cell) const { return PlaceOf(cell) != nullptr; }

void BoardFalling::IndexPaths() const {
    const auto& paths = board_.endToStartTiles;
    ++placeStamp_;
    if (placeStamp_ == 0) ++placeStamp_;  // 0 is the stamp of a cell never indexed
    for (std::size_t p = 0; p < paths.size(); ++p) {
        for (std::size_t i = 0; i < paths[p].size(); ++i) {
            GameTile* c = paths[p][i].get();
            if (!c || c->pathPlace.stamp == placeStamp_) continue;  // the first place counts
            c->pathPlace = {placeStamp_, static_cast<int>(p), static_cast<int>(i)};
        }
    }
    indexedCount_ = paths.size();
    indexedData_ = paths.data();
    indexed_ = true;
}

const GameTile::PathPlace* BoardFalling::PlaceOf(const GameTile* cell) const {
    if (!cell) return nullptr;
    const auto& paths = board_.endToStartTiles;
    if (!indexed_ || indexedCount_ != paths.size() || indexedData_ != paths.data()) IndexPaths();
    const GameTile::PathPlace& place = cell->pathPlace;
    if (place.stamp != placeStamp_) return nullptr;
    return &place;
}

GameTile* BoardFalling::GetNextTileOrNull(const GameTile* cell) const {
    const GameTile::PathPlace* place = PlaceOf(cell);
    if (!place || place->index == 0) return nullptr;
    return board_.endToStartTiles[static_cast<std::size_t>(place->path)][static_cast<std::size_t>(place->index - 1)].get();
}

GameTile* BoardFalling::GetPreviousTileOrNull(const GameTile* cell) const {
    const GameTile::PathPlace* place = PlaceOf(cell);
    if (!place) return nullptr;
    const auto& path = board_.endToStartTiles[static_cast<std::size_t>(place->path)];
    const auto i = static_cast<std::size_t>(place->index);
    return i + 1 < path.size() ? path[i + 1].get() : nullptr;
}

// ---------------------------------------------------------------- the layout
//
// The passes and the gravity step walk the same cells in the same order and ask the same
// neighbours of them every time: the cell past the ladders below, the side-drop neighbours,
// the steps up and down the path, the tunnel exit. These follow from the board's shape alone,
// so they are worked out once and kept on the cells (GameTile::fallLinks) with the paths as
// plain pointers and the visiting order of the gravity step. What they read, and so the key:
// the cells' kinds, drop directions, neighbours and tunnels and the drop paths (all counted by
// BoardRevision::BumpLayout), the path list's size and storage (a list built by hand), the
// number of END and dictionary cells, and which cells are alive (a destroyed cell reads as
// missing): after any destroy of a board object (BoardRevision::DestroyedNow) every cell the layout points at is
// looked at again, and the layout is only rebuilt when one of them has gone. Barricades are
// not part of it: they are looked up when asked, as before. A cell outside the board's
// dictionary carries no links and is asked itself.

namespace {
// The epochs of the blocks' memos of every board (see EndDrop).
std::uint64_t nextMemoEpoch = 0;
// Stamps of the layouts of every board, so that a cell never carries a valid-looking stamp of
// another board's layout.
std::uint64_t nextLayoutStamp = 0;
}  // namespace

void BoardFalling::EnsureLayout() {
    const auto& paths = board_.endToStartTiles;
    const LayoutKey now{BoardRevision::LayoutNow(), BoardRevision::DestroyedNow(), paths.size(), paths.data(),
                        board_.endTiles.size(), board_.tileDictionary.size()};
    if (layoutKey_ && *layoutKey_ == now) return;
    if (layoutKey_ && layoutKey_->destroys != now.destroys) {
        LayoutKey same = *layoutKey_;
        same.destroys = now.destroys;
        if (same == now && LayoutCellsStand()) {
            layoutKey_ = now;
            return;
        }
    }
    layoutKey_ = now;
    if (++nextLayoutStamp == 0) ++nextLayoutStamp;
    layoutStamp_ = nextLayoutStamp;
    layoutCells_.clear();
    for (const auto& h : board_.tileDictionary.Ordered()) {
        GameTile* c = h.get();
        if (!c) continue;
        layoutCells_.push_back(c);
        GameTile::FallLinks& l = c->fallLinks;
        l.stamp = layoutStamp_;
        l.index = static_cast<int>(layoutCells_.size() - 1);
        l.exit = c->ExitTile();
        l.down = c->GetConnectTileOrNull(c->DropDirection());
        l.straight = GameTile::PassLadders(l.down);
        l.previous = GetPreviousTileOrNull(c);
        l.next = GetNextTileOrNull(c);
        for (std::size_t k = 0; k < 2; ++k) {
            const EDirection way = SideDropDirectionOf(c->DropDirection(), k ? EDirection::RIGHT : EDirection::LEFT);
            l.sideWay[k] = way;
            l.side[k] = c->GetConnectTileOrNull(way);
        }
    }
    passSlots_.clear();
    passPaths_.clear();
    for (const auto& path : paths) {
        PassPath p{passSlots_.size(), path.size(), true};
        for (const auto& h : path) {
            Slot slot;
            if (GameTile* c = h.get()) {
                slot.cell = c;
                slot.at = IndexOf(c);
                slot.exit = c->ExitTile();
                slot.straight = GameTile::PassLadders(c->GetConnectTileOrNull(c->DropDirection()));
                slot.straightAt = slot.straight ? IndexOf(slot.straight) : -1;
                for (std::size_t k = 0; k < 2; ++k) {
                    slot.sideWay[k] = SideDropDirectionOf(c->DropDirection(), k ? EDirection::RIGHT : EDirection::LEFT);
                    slot.side[k] = c->GetConnectTileOrNull(slot.sideWay[k]);
                    slot.sideAt[k] = slot.side[k] ? IndexOf(slot.side[k]) : -1;
                }
                if (slot.exit) p.plain = false;
            }
            slot.path = passPaths_.size();
            passSlots_.push_back(slot);
        }
        passPaths_.push_back(p);
    }
    facts_.assign(layoutCells_.size(), 0);
    read_.assign(layoutCells_.size(), 0);
    seen_.assign(layoutCells_.size(), 0);
    IndexTargets();
    // The gravity step under way walks the order it has; the next one takes the new order.
    if (dropping_ == 0) BuildDropOrder(dropOrder_);
    dropOrderStale_ = dropping_ != 0;

    // The cells pointed at: the dictionary's, and any other that a link, a path, the ladders
    // on the way or the END list reaches.
    layoutRefs_.clear();
    const auto refer = [this](GameTile* c) {
        if (c && c->fallLinks.stamp != layoutStamp_) layoutRefs_.emplace_back(c);
    };
    for (const auto& h : board_.tileDictionary.Ordered())
        if (h.get()) layoutRefs_.push_back(h);
    for (GameTile* c : layoutCells_) {
        const GameTile::FallLinks& l = c->fallLinks;
        for (GameTile* linked : {l.exit, l.down, l.straight, l.previous, l.next, l.side[0], l.side[1]}) refer(linked);
        int steps = 0;
        for (GameTile* on = c->GetConnectTileOrNull(c->DropDirection());
             on && on->TileKind() == ETileKind::LADDER && ++steps <= static_cast<int>(layoutCells_.size()) + 1;
             on = on->GetConnectTileOrNull(on->DropDirection()))
            refer(on);
    }
    for (const Slot& slot : passSlots_)
        for (GameTile* c : {slot.cell, slot.exit, slot.straight, slot.side[0], slot.side[1]}) refer(c);
    for (const auto& h : board_.endTiles) refer(h.get());
    // A cell outside the dictionary is asked each time, so it might take a piece.
    layoutOutside_ = layoutRefs_.size() > static_cast<std::size_t>(std::count_if(
        board_.tileDictionary.Ordered().begin(), board_.tileDictionary.Ordered().end(), [](const auto& h) { return h.get() != nullptr; }));
}

bool BoardFalling::LayoutCellsStand() const {
    for (const auto& h : layoutRefs_)
        if (!h.get()) return false;
    return true;
}

GameTile* BoardFalling::ExitOf(const GameTile* cell) const {
    const GameTile::FallLinks* l = LinksOf(cell);
    return l ? l->exit : cell->ExitTile();
}

GameTile* BoardFalling::PreviousOf(const GameTile* cell) const {
    const GameTile::FallLinks* l = LinksOf(cell);
    return l ? l->previous : GetPreviousTileOrNull(cell);
}

GameTile* BoardFalling::NextOf(const GameTile* cell) const {
    const GameTile::FallLinks* l = LinksOf(cell);
    return l ? l->next : GetNextTileOrNull(cell);
}

// The gravity step visits the END cells, then the cells one step upstream of them, and so on:
// a block moves before the one above it, so a whole column can close up in one step.
void BoardFalling::BuildDropOrder(std::vector<GameTile*>& order) {
    order.clear();
    std::vector<GameTile*>& frontier = frontierScratch_;
    std::vector<GameTile*>& wave = waveScratch_;
    frontier.clear();
    for (const auto& h : board_.endTiles)
        if (GameTile* cell = h.get()) frontier.push_back(cell);
    // A path holds each cell once, so no well-formed board needs more rounds than it has cells.
    for (std::size_t round = 0; !frontier.empty() && round <= board_.tileDictionary.size(); ++round) {
        wave.swap(frontier);
        frontier.clear();
        for (GameTile* cell : wave) {
            order.push_back(cell);
            if (GameTile* up = GetPreviousTileOrNull(cell)) frontier.push_back(up);
        }
    }
}

// ---------------------------------------------------------------- the cells' bytes
//
// The passes (BoardFallingPasses.cpp), the gravity step and the end-of-step walk ask the same
// two things of every cell over and over: whether it can hand its normal piece on (IsDropAble
// NONE) and whether it can take a falling one (IsDroppedAble). They take both from a byte per
// cell, read in one walk of its stack, kept between calls and read again only when the cell's
// change stamp has moved. Cells with a tunnel exit (their first answer follows the exit's
// second) and cells holding a piece that belongs to another cell (a piece passing through a
// tunnel) are always asked.

void BoardFalling::SyncReads() {
    // What a cell's byte was read from: its stack and the pieces in it, its kind and its tunnel
    // exit, all of which move its change stamp, and the pieces' handles, which read null after
    // a destroy. A cell whose stamp has not moved since it was read keeps its byte.
    const std::uint64_t destroyed = BoardRevision::DestroyedNow();
    if (readStamp_ != layoutStamp_ || readDestroyed_ != destroyed) {
        std::fill(seen_.begin(), seen_.end(), 0);
        readStamp_ = layoutStamp_;
        readDestroyed_ = destroyed;
        memoEpoch_ = ++nextMemoEpoch;
    }
}

bool BoardFalling::HoldsNormal(const GameTile* cell) const {
    const int at = IndexOf(cell);
    return Known(at) ? (facts_[static_cast<std::size_t>(at)] & kNormal) != 0 : cell->NormalBlock() != nullptr;
}

std::uint8_t BoardFalling::ReadCell(const GameTile* c) {
    // Cells with a tunnel exit, and cells holding a piece of another cell, are asked each time.
    if (c->fallLinks.exit) return kAsked;
    // IsDropAble(NONE), IsDroppedAble() and whether a normal piece is another cell's.
    bool blocked = false, hasNormal = false, normalStays = false, notDropped = false;
    for (const auto& h : c->blocks) {
        const GameBlock* b = h.get();
        if (!b) continue;
        if (!b->property.moveProperty.AnotherDrop) blocked = true;
        if (b->property.depth != EDepth::NORMAL) continue;
        hasNormal = true;
        if (!b->property.moveProperty.Drop) normalStays = true;
        if (!b->IsDropped) notDropped = true;
        if (b->Tile() != c) return kAsked;
    }
    bool takes = !blocked && !notDropped;
    switch (c->TileKind()) {
        case ETileKind::VOID:
        case ETileKind::START:
        case ETileKind::LADDER: takes = false; break;
        default: break;
    }
    return static_cast<std::uint8_t>(kKnown | (!blocked && hasNormal && !normalStays ? kHandsOn : 0) | (takes ? kTakes : 0) |
                                     (hasNormal ? kNormal : 0));
}

// GameTile::Drop, skipped where the cell's byte says it would do nothing: the cell cannot hand
// its piece on, or the cell its straight way leads to cannot take it. Both are tests Drop
// makes before it changes anything.
void BoardFalling::DropCell(GameTile* cell) {
    if (const GameTile::FallLinks* l = LinksOf(cell)) {
        const std::uint8_t f = FactsAt(static_cast<std::size_t>(l->index));
        if (f & kKnown) {
            if (!(f & kHandsOn)) return;
            if (!cell->IsSideDrop && cell->DropDirection() != EDirection::NONE) {
                const GameTile* target = l->straight;  // a known cell has no tunnel exit
                if (!target) return;
                if (const GameTile::FallLinks* t = LinksOf(target)) {
                    const std::uint8_t tf = FactsAt(static_cast<std::size_t>(t->index));
                    if ((tf & kKnown) && !(tf & kTakes)) return;
                }
            }
        }
    }
    cell->Drop();
}

void BoardFalling::Drop() {
    // Plain pointers are safe for the length of one step: a destroy only takes effect at the
    // end of the frame.
    EnsureLayout();
    SyncReads();
    if (dropping_ > 0) {
        // A step started inside a step: its own order, since the outer one is being walked.
        std::vector<GameTile*> order;
        BuildDropOrder(order);
        ++dropping_;
        for (GameTile* cell : order) DropCell(cell);
        --dropping_;
        return;
    }
    // The walk goes by the passes' bytes, brought up to date first (see BoardFallingStep.cpp).
    SyncFacts();
    if (dropOrderStale_) {
        BuildDropOrder(dropOrder_);
        dropOrderStale_ = false;
    }
    if (slotsStamp_ != layoutStamp_) BuildDropSlots();
    ++dropping_;
    StepSlots();
    --dropping_;
}

// BlockManager::EndDrop's test for one block's cell: the cell it drops into (its neighbour
// that way, ladders or not) is no START cell and hands its own piece on its own way. Known
// cells answer from their bytes, which follow every fall mark this walk changes. `memo` gets
// the cells the answer was read from, when they are all known (else its epoch is 0).
bool BoardFalling::BelowHandsOn(GameTile* cell, GameBlock::FallMemo& memo) {
    memo.epoch = 0;
    const GameTile::FallLinks* l = LinksOf(cell);
    GameTile* below = l ? l->down : cell->GetConnectTileOrNull(cell->DropDirection());
    if (!l) return below && below->TileKind() != ETileKind::START && below->IsDropAble(below->DropDirection());
    memo = {memoEpoch_, cell, below, nullptr, 0, below ? below->ChangeStamp() : 0, 0};
    if (!below || below->TileKind() == ETileKind::START) return false;
    const GameTile::FallLinks* bl = LinksOf(below);
    const std::uint8_t f = bl ? FactsAt(static_cast<std::size_t>(bl->index)) : 0;
    if (!(f & kKnown)) {
        memo.epoch = 0;
        return below->IsDropAble(below->DropDirection());
    }
    if (!(f & kHandsOn)) return false;
    const EDirection way = below->DropDirection();
    if (way == EDirection::NONE) return true;
    GameTile* target = bl->straight;
    if (!target) return false;
    const GameTile::FallLinks* tl = LinksOf(target);
    const std::uint8_t tf = tl ? FactsAt(static_cast<std::size_t>(tl->index)) : 0;
    if (tf & kKnown) {
        memo.target = target;
        memo.targetStamp = target->ChangeStamp();
    } else {
        memo.epoch = 0;
    }
    if (!((tf & kKnown) ? (tf & kTakes) != 0 : target->IsDroppedAble())) return false;
    const TileManager* board = TileManager::GetInstance();
    return !(board && board->CheckBarricade(below->Matrix(), way));
}

// Every block's fall mark afresh, in registry order. A block whose cell, and the cells its
// answer was read from, have kept their stamps since it was last looked at keeps its mark:
// the walk would write the same (what it reads of those cells has not changed, the layout
// and the destroyed objects are those of the same epoch, and the block stands in its cell's
// stack alone, so its own mark moves that cell's stamp).
//
// Nor can its cell have changed while that cell's stamp stands: a memo is kept only for a
// block that stood in its cell's stack alone, and the block cannot leave the stack (RemoveBlock
// and Clear stamp the cell) nor change its cell (`tile` is a counted field, which stamps the
// cells whose stacks hold the block) without moving that stamp; a destroyed block or cell
// starts a new epoch. So the kept cell stands for `tile` while the memo holds.
void BoardFalling::EndDrop(const std::vector<GameBlock*>& blocks) {
    EnsureLayout();
    SyncReads();
    const std::uint64_t epoch = memoEpoch_;
    for (GameBlock* b : blocks) {
        if (!b) continue;
        GameBlock::FallMemo& m = b->fallMemo;
        if (m.epoch == epoch && m.cell->ChangeStamp() == m.cellStamp &&
            (!m.below || m.below->ChangeStamp() == m.belowStamp) && (!m.target || m.target->ChangeStamp() == m.targetStamp))
            continue;
        GameTile* cell = b->tile.get();  // Tile(), read in place
        b->IsDropped = false;
        if (!cell) {
            m.epoch = 0;
            continue;
        }
        if (BelowHandsOn(cell, m)) b->IsDropped = true;
        if (m.epoch && b->StandsOnlyIn(cell)) m.cellStamp = cell->ChangeStamp();
        else m.epoch = 0;
    }
}

}  // namespace game
