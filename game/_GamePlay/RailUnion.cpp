#include "_GamePlay/RailUnion.h"

#include <algorithm>

#include "_GamePlay/BoardSound.h"
#include "_GamePlay/GameTile.h"
#include "_GamePlay/Rail.h"
#include "_GamePlay/_GameBlock/GameBlock.h"
#include "engine/Log.h"

namespace game {

namespace {

bool Contains(const std::vector<GameTile*>& cells, const GameTile* cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// The block must end up in the target's stack whatever its move answered: it has already left
// the stack of the cell it came from, so a refused move would lose it from the board.
void Settle(GameBlock* block, GameTile* target, bool accepted) {
    if (accepted && block->Tile() == target) return;
    if (!accepted)
        engine::Log::Warn("RailUnion: block at ({}, {}) refused its move; placed in ({}, {})",
                          block->Tile() ? block->Tile()->Matrix().x : -1, block->Tile() ? block->Tile()->Matrix().y : -1,
                          target->Matrix().x, target->Matrix().y);
    block->SetTile(target);
    block->SetPosition(target);
}

void ThroughPassage(GameBlock* block, GameTile* target, EDirection d) {
    block->isDropMoving = false;
    block->speed = 0;
    block->destination.clear();
    Settle(block, target, block->EnterTunnel(target, d, d));
}

}  // namespace

void RailUnion::AddRail(Rail* rail) {
    if (rail) rails.emplace_back(rail);
}

void RailUnion::ConnectRail() {
    std::erase_if(rails, [](const auto& h) { return !h; });
    for (const auto& h : rails) {
        h->SetPreRail(nullptr);
        h->SetNextRail(nullptr);
    }
    for (const auto& h : rails) {
        Rail* p = h.get();
        const Vector2Int at = p->railOnMatrix.matrix;
        // A piece without a valid kind has no sides and links to nothing.
        const bool linked = IsStraight(p->PreDirection()) && IsStraight(p->NextDirection());
        if (!linked) continue;
        const GridStep back = StepOf(p->PreDirection()), ahead = StepOf(p->NextDirection());
        const Vector2Int preCell{at.x + back.dx, at.y + back.dy}, nextCell{at.x + ahead.dx, at.y + ahead.dy};
        for (const auto& q : rails) {
            if (q->railOnMatrix.matrix == preCell) p->SetPreRail(q.get());
            if (q->railOnMatrix.matrix == nextCell) p->SetNextRail(q.get());
        }
    }
    auto head = std::find_if(rails.begin(), rails.end(), [](const auto& h) { return !h->PreRail(); });
    if (head != rails.end()) {
        isCircle = false;
        // The links may run into a cycle or revisit a cell; the chain takes each cell once.
        std::vector<engine::Handle<Rail>> chain;
        std::vector<Vector2Int> seen;
        for (Rail* r = head->get(); r; r = r->NextRail()) {
            const Vector2Int at = r->railOnMatrix.matrix;
            if (std::find(seen.begin(), seen.end(), at) != seen.end()) break;
            seen.push_back(at);
            chain.emplace_back(r);
        }
        rails = std::move(chain);
    } else {
        isCircle = true;
        std::stable_sort(rails.begin(), rails.end(), [](const auto& a, const auto& b) {
            const Vector2Int p = a->railOnMatrix.matrix, q = b->railOnMatrix.matrix;
            return p.x != q.x ? p.x > q.x : p.y < q.y;
        });
    }
    if (rails.empty()) return;
    const int stored = rails[0]->railOnMatrix.property.power;
    power = std::clamp(stored, 0, kMaxPower);
    if (power != stored)
        engine::Log::Warn("RailUnion: rail order {} has power {}; using {}", order, stored, power);
}

void RailUnion::Moving() {
    BoardSound::Play("Gear");
    if (rails.empty() || !rails[0]) return;
    Rail* first = rails[0].get();
    // Follow the links from the first piece, each cell once: a loop whose links do not close,
    // or that holds two rings, still moves every block exactly one cell.
    std::vector<GameTile*> cells;
    Rail* last = nullptr;
    Rail* r = first;
    for (; r && r->Tile() && !Contains(cells, r->Tile()); r = r->NextRail()) {
        cells.push_back(r->Tile());
        last = r;
    }
    if (!last) return;
    const bool closes = r && r->Tile() == first->Tile();
    ShiftBlocks(cells, !isCircle && !closes, last->NextDirection());
}

void RailUnion::ShiftBlocks(const std::vector<GameTile*>& cells, bool throughPassage, EDirection d) {
    // One cell onto itself is no move, and a passage into the block's own cell would take it out.
    if (cells.size() < 2) return;
    GameTile* first = cells[0];
    GameBlock* normal = first->NormalBlock();
    GameBlock* top = first->GetTopBlockOrNull();
    for (size_t i = 0; i < cells.size(); ++i) {
        const bool wrap = i + 1 == cells.size();
        GameTile* target = wrap ? first : cells[i + 1];
        GameBlock* nextNormal = target->NormalBlock();
        GameBlock* nextTop = target->GetTopBlockOrNull();
        if (nextNormal) target->RemoveBlock(nextNormal);
        if (nextTop) target->RemoveBlock(nextTop);
        if (wrap && throughPassage) {
            // The top block goes first so that the normal block already in the head cell cannot
            // make its passage refuse it (that refusal concerns normal blocks).
            if (top) ThroughPassage(top, target, d);
            if (normal) ThroughPassage(normal, target, d);
        } else {
            if (normal) Settle(normal, target, normal->Drop(target));
            if (top) Settle(top, target, top->Move(target));
        }
        normal = nextNormal;
        top = nextTop;
    }
}

}  // namespace game
