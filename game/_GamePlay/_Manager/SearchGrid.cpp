#include "_GamePlay/_Manager/SearchGrid.h"

#include <algorithm>

#include "_GamePlay/BoardRevision.h"
#include "_GamePlay/_GameBlock/GameBlock.h"
#include "_GamePlay/_Manager/TileManager.h"
#include "_Module/EDepth.h"
#include "_Module/ETileKind.h"

namespace game {

namespace {
// Cells that can take a falling block (IsDroppedAble): not VOID, START or LADDER.
bool TakesFalls(ETileKind kind) {
    switch (kind) {
        case ETileKind::VOID:
        case ETileKind::START:
        case ETileKind::LADDER: return false;
        default: return true;
    }
}
}  // namespace

// One walk over the stack answers what GameTile's tests answer one walk each. Each of them
// holds only when every block of the stack passes, so the order of the blocks does not matter.
[[gnu::always_inline]] inline void SearchGrid::Fill(Cell& c, GameTile* cell) {
    // Most cells hold one plain block and nothing else.
    if (cell->blocks.size() == 1) {
        GameBlock* b = cell->blocks.front().get();
        if (b && b->property.depth == EDepth::NORMAL) {
            const BlockProperty& p = b->property;
            const BlockMoveProperty& move = p.moveProperty;
            const bool plain = !b->IsCombine & (b->id != EID::COLOR_BOMB);
            const bool own = b->tile.value().get() == cell;
            const EColor colour = b->color;
            const bool pop = (p.popProperty.AnotherPop | p.popProperty.ColorPop) & !b->isMoving & !b->isDropMoving;
            c.tile = cell;
            c.normal = b;
            c.top = c.floor = nullptr;
            c.plain = plain;
            c.own = own;
            c.colour = colour;
            c.popAble = c.usable = pop;
            c.swapSides = move.AnotherSwap;
            c.swapAble = move.AnotherSwap & move.Swap;
            c.droppedAble = move.AnotherDrop && b->IsDropped && TakesFalls(cell->TileKind());
            c.lets = c.handsOn = move.AnotherDrop & move.Drop;  // the target is asked in Fall
            const auto k = static_cast<std::uint32_t>(colour);
            c.kind = !(pop & plain) ? kNone : own & (k < kSlow) ? static_cast<std::uint8_t>(k) : kSlow;
            c.normalFalls = false;
            c.willFall = -1;
            return;
        }
    }
    c = Cell{};
    c.tile = cell;
    const bool takes = TakesFalls(cell->TileKind());
    bool any = false, popAll = true, swapAll = true, swapper = false;
    bool dropAll = true, normalsDrop = true, hasNormal = false, undropped = false;
    for (const auto& h : cell->blocks) {
        GameBlock* b = h.get();
        if (!b) continue;
        any = true;
        const BlockProperty& p = b->property;
        const BlockMoveProperty& move = p.moveProperty;
        if (!(p.popProperty.AnotherPop || p.popProperty.ColorPop) || b->isMoving || b->isDropMoving) popAll = false;
        if (!move.AnotherSwap) swapAll = false;
        if (!move.AnotherDrop) dropAll = false;
        switch (p.depth) {
            case EDepth::NORMAL:
                if (!c.normal) {
                    c.normal = b;
                    c.plain = !b->IsCombine && b->id != EID::COLOR_BOMB;
                    c.own = b->tile.value().get() == cell;
                    c.colour = b->color;
                }
                if (move.Swap) swapper = true;
                if (!move.Drop) normalsDrop = false;
                if (!b->IsDropped) undropped = true;
                hasNormal = true;
                break;
            case EDepth::TOP:
                if (!c.top) c.top = b;
                break;
            case EDepth::FLOOR:
                if (!c.floor) c.floor = b;
                break;
            default: break;
        }
    }
    c.popAble = c.usable = popAll;
    c.swapSides = any && swapAll;
    c.swapAble = c.swapSides && swapper;
    c.droppedAble = takes && dropAll && !undropped;
    c.lets = c.handsOn = dropAll && hasNormal && normalsDrop;  // the target is asked in Fall
    c.kind = KindOf(c);
}

// The part of IsDropAble that asks the cell the block would go to, for a cell off the grid.
void SearchGrid::FillFall(Cell& c, const TileManager* board) {
    if (!c.handsOn) return;
    const GameTile* cell = c.tile;
    bool on = true;
    // A tunnel entrance always hands on into its exit, whatever the direction.
    if (const GameTile* exit = cell->ExitTile()) {
        on = exit->IsDroppedAble();
    } else if (const EDirection dir = cell->DropDirection(); dir != EDirection::NONE) {
        const GameTile* target = GameTile::PassLadders(cell->GetConnectTileOrNull(dir));
        on = target && target->IsDroppedAble() && !(board && board->CheckBarricade(cell->Matrix(), dir));
    }
    c.handsOn = on;
    c.normalFalls = on && c.normal && c.normal->IsDropAble();
}

SearchGrid::Cell SearchGrid::Learn(GameTile* cell, const TileManager* board, bool wholeBoard) {
    Cell c;  // Fill starts from an empty entry
    if (!cell) return c;
    Fill(c, cell);
    FillFall(c, board);
    c.usable = c.popAble && (wholeBoard || !board || board->IsPreViewTile(cell));
    return c;
}

void SearchGrid::Lay(const TileManager& board, bool wholeBoard) {
    Layout now;
    now.board = &board;
    now.wholeBoard = wholeBoard;
    if (wholeBoard) {
        now.columns = 9 * std::max(1, board.map99Matrix.x);
        now.rows = 9 * std::max(1, board.map99Matrix.y);
    } else {
        now.origin = board.preViewMap_leftTopTile_matrix;
        now.columns = now.rows = 9;
    }
    now.layoutRevision = BoardRevision::LayoutNow();
    now.destroyed = BoardRevision::DestroyedNow();
    now.cellCount = board.tileDictionary.Ordered().size();
    now.valid = true;
    if (now == layout_) return;
    layout_ = now;

    origin_ = now.origin;
    columns_ = now.columns;
    rows_ = now.rows;
    stride_ = columns_ + 1;
    size_ = rows_ * stride_;
    for (std::size_t d = 0; d < 8; ++d) steps_[d] = kDirectionSteps[d].dy * stride_ + kDirectionSteps[d].dx;
    places_.assign(static_cast<std::size_t>(size_), Place{});
    seen_.assign(static_cast<std::size_t>(size_), Seen{});
    cells_.assign(static_cast<std::size_t>(size_), Cell{});
    pad_ = stride_ + 1;
    kinds_.assign(static_cast<std::size_t>(size_ + 2 * pad_), kOff);
    leaves_.assign(static_cast<std::size_t>(size_), 0);
    ForgetMasks();
    for (const auto& h : board.tileDictionary.Ordered()) {
        GameTile* cell = h.get();
        if (!cell) continue;
        const Vector2Int m = cell->Matrix();
        const int x = m.x - origin_.x, y = m.y - origin_.y;
        if (x < 0 || y < 0 || x >= columns_ || y >= rows_) continue;
        const auto i = static_cast<std::size_t>(y * stride_ + x);
        // The first cell registered at a place is the one the grid reads.
        if (places_[i].tile) continue;
        places_[i].tile = cell;
        cells_[i].tile = cell;  // so that IndexOf finds it while the places are worked out
    }
    for (Place& p : places_) {
        if (!p.tile) continue;
        // A tunnel entrance always hands on into its exit, whatever the direction.
        if (const GameTile* exit = p.tile->ExitTile()) {
            p.way = Way::Exit;
            p.to = exit;
        } else if (const EDirection dir = p.tile->DropDirection(); dir != EDirection::NONE) {
            p.way = Way::Drop;
            p.dir = dir;
            p.to = GameTile::PassLadders(p.tile->GetConnectTileOrNull(dir));
        }
        p.toEntry = IndexOf(p.to);
    }
    // The cells in an order that puts each cell after the cell its falls go to, so that one walk
    // fills a cell's target before it asks its fall; none when the falls go round in a ring.
    order_.clear();
    ordered_ = true;
    std::vector<std::uint8_t> state(static_cast<std::size_t>(size_), 0);  // 1 on the way, 2 placed
    std::vector<int> chain;
    for (int i = 0; i < size_ && ordered_; ++i) {
        if (!places_[static_cast<std::size_t>(i)].tile || state[static_cast<std::size_t>(i)]) continue;
        chain.clear();
        int j = i;
        while (j >= 0 && state[static_cast<std::size_t>(j)] == 0) {
            state[static_cast<std::size_t>(j)] = 1;
            chain.push_back(j);
            j = places_[static_cast<std::size_t>(j)].toEntry;
        }
        if (j >= 0 && state[static_cast<std::size_t>(j)] == 1) ordered_ = false;
        for (auto k = chain.rbegin(); k != chain.rend(); ++k) {
            state[static_cast<std::size_t>(*k)] = 2;
            order_.push_back(*k);
        }
    }
    const std::array<int, 4> straight = StraightSteps();
    for (int i = 0; i < size_; ++i) {
        const GameTile* cell = places_[static_cast<std::size_t>(i)].tile;
        if (!cell) continue;
        std::uint8_t leaves = 0;
        for (std::size_t k = 0; k < straight.size(); ++k) {
            if (Holds(i + straight[k])) continue;
            const GameTile* link = cell->GetConnectTileOrNull(kStraightDirections[k]);
            if (link && (wholeBoard || board.IsPreViewTile(link))) leaves |= static_cast<std::uint8_t>(1u << k);
        }
        leaves_[static_cast<std::size_t>(i)] = leaves;
    }
}

// The kind as the stack alone tells it (before the fall is asked).
inline std::uint8_t SearchGrid::KindOf(const Cell& c) {
    if (!c.usable || !c.normal || !c.plain) return kNone;
    const auto colour = static_cast<std::uint32_t>(c.colour);
    return c.own && colour < kSlow ? static_cast<std::uint8_t>(colour) : kSlow;
}

// The part of IsDropAble that asks the cell the block would go to; after every cell is filled.
// Answers normalFalls.
[[gnu::always_inline]] inline bool SearchGrid::Fall(Cell& c, const Place& p, const Cell* cells) const {
    if (!c.lets) {
        c.handsOn = c.normalFalls = false;
        return false;
    }
    bool on = true;
    if (p.way == Way::Exit) {
        on = p.toEntry >= 0 ? cells[p.toEntry].droppedAble : p.to->IsDroppedAble();
    } else if (p.way == Way::Drop) {
        const bool dropped = p.toEntry >= 0 ? cells[p.toEntry].droppedAble : p.to && p.to->IsDroppedAble();
        on = dropped && !(barricades_ && board_->CheckBarricade(p.tile->Matrix(), p.dir));
    }
    const bool falls = on && c.normal && c.normal->IsDropAble();
    c.handsOn = on;
    c.normalFalls = falls;
    return falls;
}

// A stack read (Fill) takes in the cell's kind and stack, and of each piece in it its layer, its
// pop, move and fall flags, its move marks (isMoving, isDropMoving) and, of the first
// NORMAL-layer piece, its colour, kind and combination mark: a change to any of them moves the
// cell's change stamp (BoardRevision.h).
// Only the stacks of cells whose change stamp moved since the last read are read again, and
// only the falls of cells whose own stamp or whose target's moved (all of them where walls
// stand, since walls stamp no cell). A destroyed piece or cell stamps nothing: after one, the
// places are worked out again (Lay), and every cell is read again.
void SearchGrid::Read(const TileManager& board, bool wholeBoard) {
    board_ = &board;
    Lay(board, wholeBoard);
    const bool walls = !board.barricadesHorizontalObjs.empty() || !board.barricadesVerticalObjs.empty();
    // Walls stamp no cell: when they come or go, every fall is asked again.
    if (walls != barricades_) std::fill(seen_.begin(), seen_.end(), Seen{});
    barricades_ = walls;
    // The entries through pointers of our own: the stores to the cells' flags could otherwise
    // be any of the vectors' own fields, which would then be read again after each.
    const int size = size_;
    const Place* const places = places_.data();
    Cell* const cells = cells_.data();
    Seen* const seen = seen_.data();
    const bool window = !wholeBoard;
    std::uint8_t* const kinds = kinds_.data() + pad_;
    std::uint8_t* const maskBits = maskBits_.data();
    const bool swaps = masksSwaps_;
    // The fall of cell i, after its stack and its target's are read, and what follows from it.
    const auto fall = [&](int i, std::uint64_t own) __attribute__((always_inline)) {
        const Place& p = places[i];
        const std::uint64_t to = p.to ? p.to->ChangeStamp() : 0;
        if (own == seen[i].own && to == seen[i].to && !walls) return;
        seen[i] = {own, to};
        Cell& c = cells[i];
        const bool falls = Fall(c, p, cells);
        const bool usable = c.usable;
        kinds[i] = falls && usable ? kSlow : c.kind;
        if (!window) return;
        // The window's masks: the colour of the cell's standing block, whether it falls, and
        // how it swaps.
        std::uint8_t now = kNoColour;
        if (c.normal && c.popAble && !falls) {  // Standing
            const auto colour = static_cast<std::uint32_t>(c.colour);
            now = colour < kColours ? static_cast<std::uint8_t>(colour) : kUnmasked;
        }
        if (falls) now |= kFalls;
        if (swaps) {
            if (c.swapSides) now |= kSwapSides;
            // A cell that swaps holds a NORMAL-layer block.
            if (c.swapAble) now |= IsSpecial(c.normal->id) ? kSwapper | kSpecial : kSwapper;
        }
        if (maskBits[i] != now) Remask(i, now);
    };
    const auto fill = [&](int i) __attribute__((always_inline)) {
        GameTile* const tile = places[i].tile;
        const std::uint64_t own = tile->ChangeStamp();
        Cell& c = cells[i];
        if (own != seen[i].own) Fill(c, tile);
        else c.willFall = -1;  // asked afresh by every search
        return own;
    };
    if (ordered_) {
        // Each cell's target is read before the cell.
        for (const int i : order_) fall(i, fill(i));
    } else {
        for (int i = 0; i < size; ++i)
            if (places[i].tile) fill(i);
        for (int i = 0; i < size; ++i)
            if (places[i].tile) fall(i, places[i].tile->ChangeStamp());
    }
    hasMasks_ = window && unmasked_ == 0;
    if (!masksMoved_) return;
    masksMoved_ = false;
    if (!hasMasks_) {
        beside_.fill(~Mask{0});
        return;
    }
    for (std::size_t k = 0; k < masks_.size(); ++k) {
        const Mask m = masks_[k];
        beside_[k] = Toward(m, EDirection::UP) | Toward(m, EDirection::LEFT) | Toward(m, EDirection::RIGHT) |
                     Toward(m, EDirection::DOWN);
    }
}

// The masks follow the cells whose facts were worked out again; the others keep their bits.
// Cell i's bits are now `now`, which differs from what they were.
void SearchGrid::Remask(int i, std::uint8_t now) {
    std::uint8_t& was = maskBits_[static_cast<std::size_t>(i)];
    const Mask bit = Bit(i);
    const std::uint8_t wasColour = was & kColourBits, nowColour = now & kColourBits;
    if (wasColour != nowColour) {
        if (wasColour == kUnmasked) --unmasked_;
        else if (wasColour != kNoColour) masks_[wasColour] &= ~bit;
        if (nowColour == kUnmasked) ++unmasked_;
        else if (nowColour != kNoColour) masks_[nowColour] |= bit;
        masksMoved_ = true;
    }
    if (const std::uint8_t flipped = static_cast<std::uint8_t>(was ^ now); flipped & ~kColourBits) {
        if (flipped & kFalls) falls_ ^= bit;
        if (flipped & kSwapSides) swapSides_ ^= bit;
        if (flipped & kSwapper) swappers_ ^= bit;
        if (flipped & kSpecial) specials_ ^= bit;
    }
    was = now;
}

void SearchGrid::ForgetMasks() {
    maskBits_.assign(static_cast<std::size_t>(size_), kNoColour);
    masks_.fill(0);
    falls_ = swapSides_ = swappers_ = specials_ = 0;
    unmasked_ = 0;
    hasMasks_ = false;
    masksMoved_ = true;
}

void SearchGrid::Clear() {
    board_ = nullptr;
    cells_.clear();
    places_.clear();
    seen_.clear();
    kinds_.clear();
    leaves_.clear();
    order_.clear();
    ordered_ = false;
    pad_ = 0;
    layout_ = Layout{};
    columns_ = rows_ = size_ = 0;
    ForgetMasks();
    beside_.fill(~Mask{0});
}

bool SearchGrid::SwapAble(int i, EDirection d) const {
    const Cell& c = cells_[static_cast<std::size_t>(i)];
    if (d == EDirection::NONE) return c.swapAble;
    return c.swapSides && !(barricades_ && board_->CheckBarricade(c.tile->Matrix(), d));
}

}  // namespace game
