#include "_GamePlay/_Manager/SearchGrid.h"

#include <algorithm>

#include "_GamePlay/_GameBlock/GameBlock.h"
#include "_GamePlay/_Manager/TileManager.h"
#include "_Module/EDepth.h"
#include "_Module/ETileKind.h"

namespace game {

// One walk over the stack answers what GameTile's tests answer one walk each. Each of them
// holds only when every block of the stack passes, so the order of the blocks does not matter.
void SearchGrid::Fill(Cell& c, GameTile* cell) {
    bool any = false, popAll = true, swapAll = true, swapper = false;
    bool dropAll = true, normalsDrop = true, hasNormal = false, undropped = false;
    GameBlock* normal = nullptr;
    for (const auto& h : cell->blocks) {
        GameBlock* b = h.get();
        if (!b) continue;
        any = true;
        const BlockProperty& p = b->property;
        if (!(p.popProperty.AnotherPop || p.popProperty.ColorPop) || b->isMoving || b->isDropMoving) popAll = false;
        if (!p.moveProperty.AnotherSwap) swapAll = false;
        if (!p.moveProperty.AnotherDrop) dropAll = false;
        if (p.depth == EDepth::NORMAL) {
            if (!normal) normal = b;
            if (p.moveProperty.Swap) swapper = true;
            if (!p.moveProperty.Drop) normalsDrop = false;
            if (!b->IsDropped) undropped = true;
            hasNormal = true;
        }
    }
    c.tile = cell;
    c.normal = normal;
    c.popAble = popAll;
    c.usable = popAll;
    c.swapSides = any && swapAll;
    c.swapAble = c.swapSides && swapper;
    const ETileKind kind = cell->TileKind();
    c.droppedAble = kind != ETileKind::VOID && kind != ETileKind::START && kind != ETileKind::LADDER && dropAll &&
                    !undropped;
    c.handsOn = dropAll && hasNormal && normalsDrop;  // the target is asked in FillFall
    c.normalFalls = false;
    c.willFall = -1;
}

void SearchGrid::FillFall(Cell& c, const TileManager* board, const SearchGrid* grid) {
    if (!c.handsOn) return;
    const GameTile* cell = c.tile;
    bool on = true;
    // A tunnel entrance always hands on into its exit, whatever the direction.
    if (const GameTile* exit = cell->ExitTile()) {
        on = exit->IsDroppedAble();
    } else if (const EDirection dir = cell->DropDirection(); dir != EDirection::NONE) {
        const GameTile* target = GameTile::PassLadders(cell->GetConnectTileOrNull(dir));
        const int j = grid && target ? grid->IndexOf(target) : -1;
        const bool dropped = j >= 0 ? (*grid)[j].droppedAble : target && target->IsDroppedAble();
        on = dropped && !(board && board->CheckBarricade(cell->Matrix(), dir));
    }
    c.handsOn = on;
    c.normalFalls = on && c.normal && c.normal->IsDropAble();
}

SearchGrid::Cell SearchGrid::Learn(GameTile* cell, const TileManager* board, bool wholeBoard) {
    Cell c;
    if (!cell) return c;
    Fill(c, cell);
    FillFall(c, board, nullptr);
    c.usable = c.popAble && (wholeBoard || !board || board->IsPreViewTile(cell));
    return c;
}

void SearchGrid::Read(const TileManager& board, bool wholeBoard) {
    board_ = &board;
    if (wholeBoard) {
        origin_ = {0, 0};
        columns_ = 9 * std::max(1, board.map99Matrix.x);
        rows_ = 9 * std::max(1, board.map99Matrix.y);
    } else {
        origin_ = board.preViewMap_leftTopTile_matrix;
        columns_ = rows_ = 9;
    }
    stride_ = columns_ + 1;
    size_ = rows_ * stride_;
    for (std::size_t d = 0; d < 8; ++d) steps_[d] = kDirectionSteps[d].dy * stride_ + kDirectionSteps[d].dx;
    cells_.assign(static_cast<std::size_t>(size_), Cell{});
    barricades_ = !board.barricadesHorizontalObjs.empty() || !board.barricadesVerticalObjs.empty();

    for (const auto& h : board.tileDictionary.Ordered()) {
        GameTile* cell = h.get();
        if (!cell) continue;
        const Vector2Int m = cell->Matrix();
        const int x = m.x - origin_.x, y = m.y - origin_.y;
        if (x < 0 || y < 0 || x >= columns_ || y >= rows_) continue;
        Cell& c = cells_[static_cast<std::size_t>(y * stride_ + x)];
        if (!c.tile) Fill(c, cell);
    }
    for (Cell& c : cells_)
        if (c.tile) FillFall(c, board_, this);

    hasMasks_ = !wholeBoard;
    masks_.fill(0);
    if (!hasMasks_) return;
    for (int i = 0; i < size_; ++i) {
        const GameBlock* b = Standing(i);
        if (!b) continue;
        const auto colour = static_cast<std::size_t>(b->color);
        if (colour >= masks_.size()) {
            hasMasks_ = false;
            return;
        }
        masks_[colour] |= Mask{1} << i;
    }
}

void SearchGrid::Clear() {
    board_ = nullptr;
    cells_.clear();
    columns_ = rows_ = size_ = 0;
    hasMasks_ = false;
}

bool SearchGrid::SwapAble(int i, EDirection d) const {
    const Cell& c = cells_[static_cast<std::size_t>(i)];
    if (d == EDirection::NONE) return c.swapAble;
    return c.swapSides && !(barricades_ && board_->CheckBarricade(c.tile->Matrix(), d));
}

}  // namespace game
