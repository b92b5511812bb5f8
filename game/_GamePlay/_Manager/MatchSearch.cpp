#include "_GamePlay/_Manager/MatchSearch.h"

#include <algorithm>

#include "_GamePlay/GameTile.h"
#include "_GamePlay/_GameBlock/GameBlock.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "_GamePlay/_Manager/TileManager.h"
#include "_Module/EDirection.h"

namespace game {

namespace {
// Some member has members below, right and below-right of it: the group holds a 2x2 square.
template <class IsMember>
bool HoldsSquare(const std::vector<GameBlock*>& group, IsMember isMember) {
    for (const GameBlock* member : group) {
        const GameTile* cell = member->Tile();
        if (cell && isMember(cell->GetConnectTileOrNull(EDirection::DOWN)) &&
            isMember(cell->GetConnectTileOrNull(EDirection::RIGHT)) &&
            isMember(cell->GetConnectTileOrNull(EDirection::DOWN_RIGHT)))
            return true;
    }
    return false;
}
}  // namespace

void MatchSearch::BeginSearch(bool isFirst) {
    searchFirst_ = isFirst;
    if (++searchStamp_ == 0) {  // wrapped: forget every entry
        for (auto& e : searchCells_) e.stamp = 0;
        searchStamp_ = 1;
    }
    const TileManager* board = searchBoard_ = TileManager::GetInstance();
    const Vector2Int sections = board ? board->map99Matrix : Vector2Int{0, 0};
    const int columns = std::max(0, sections.x) * 9, rows = std::max(0, sections.y) * 9;
    if (columns != searchColumns_ || searchCells_.size() != static_cast<std::size_t>(columns * rows)) {
        searchColumns_ = columns;
        searchCells_.assign(static_cast<std::size_t>(columns * rows), SearchCell{});
    }
}

// Most asks hit a cell already asked in this search; only the first one does the work.
inline MatchSearch::SearchCell& MatchSearch::Probe(GameTile* cell) {
    const Vector2Int m = cell->Matrix();
    const auto i = static_cast<std::size_t>(m.y) * static_cast<std::size_t>(searchColumns_) + static_cast<std::size_t>(m.x);
    if (m.x >= 0 && m.x < searchColumns_ && m.y >= 0 && i < searchCells_.size()) {
        SearchCell& e = searchCells_[i];
        return e.stamp == searchStamp_ ? e : Learn(e, cell, searchStamp_);
    }
    return Learn(searchSpare_, cell, 0);
}

// A cell is usable when it is pop-able and, unless the start board is built, in the window.
MatchSearch::SearchCell& MatchSearch::Learn(SearchCell& e, GameTile* cell, std::uint32_t stamp) {
    e.stamp = stamp;
    e.popAble = cell->IsPopAble();
    e.usable = e.popAble && (searchFirst_ || !searchBoard_ || searchBoard_->IsPreViewTile(cell));
    e.normal = cell->NormalBlock();
    e.handsOn = cell->IsDropAble(cell->DropDirection());
    e.willFall = -1;
    return e;
}

// IsDropAbleMaybe starts by asking whether the block's cell can hand it on, so it never holds
// for a block that cannot fall now; testing that first keeps the path walk off a settled board.
inline bool MatchSearch::WillFall(GameBlock* block, GameTile* cell) {
    SearchCell& e = Probe(cell);
    if (!e.handsOn || !block->IsDropAble()) return false;
    if (block != e.normal) return block->IsDropAbleMaybe();
    if (e.willFall < 0) e.willFall = block->IsDropAbleMaybe() ? 1 : 0;
    return e.willFall == 1;
}

bool MatchSearch::PopCheck(bool isFirst) {
    BeginSearch(isFirst);
    inSearch_ = true;
    bool found = false;
    // The search adds and removes no block, so the registry can be walked by index.
    for (std::size_t i = 0; i < blocks_.blockList.size(); ++i) {
        GameBlock* seed = blocks_.blockList[i].get();
        if (!seed) continue;
        GameTile* seedCell = seed->Tile();
        if (!seedCell) continue;
        const SearchCell& at = Probe(seedCell);
        // Settled: IsDropAbleMaybe cannot hold either when the block cannot fall now.
        if (!at.usable || (at.handsOn && seed->IsDropAble())) continue;
        if (seed->IsMatchMark || seed->IsCombine || seed->id == EID::COLOR_BOMB) continue;

        std::vector<GameBlock*>& group = groupScratch_;
        group.clear();
        group.push_back(seed);
        seed->IsMatchMark = true;
        const EColor colour = seed->color;
        for (std::size_t m = 0; m < group.size(); ++m) {
            const GameTile* memberCell = group[m]->Tile();
            if (!memberCell) continue;
            for (EDirection d : kStraightDirections) {
                GameTile* cell = memberCell->GetConnectTileOrNull(d);
                if (!cell) continue;
                const SearchCell& e = Probe(cell);
                GameBlock* next = e.normal;
                if (!e.usable || !next || next->IsCombine) continue;
                const bool canFall = e.handsOn && next->IsDropAble();
                if (canFall && WillFall(next, cell)) break;
                if (next->id == EID::COLOR_BOMB || canFall || next->color != colour || next->IsMatchMark) continue;
                group.push_back(next);
                next->IsMatchMark = true;
            }
        }
        // Smaller groups are dropped; their marks keep them from seeding again in this search.
        if (group.size() >= 3 && NormalPopCheck(group, isFirst)) found = true;
    }
    inSearch_ = false;
    searchBoard_ = nullptr;
    return found;
}

bool MatchSearch::NormalPopCheck(const std::vector<GameBlock*>& group, bool isFirst) {
    const bool ownSearch = !inSearch_ || isFirst != searchFirst_;
    if (ownSearch) BeginSearch(isFirst);
    const bool accepted = HasRunOrSquare(group);
    if (ownSearch) searchBoard_ = nullptr;
    if (!accepted) return false;
    auto& kept = blocks_.popList.emplace_back();
    kept.reserve(group.size());
    for (GameBlock* b : group) kept.emplace_back(b);
    return true;
}

bool MatchSearch::HasSquare(const std::vector<GameBlock*>& group) {
    return HoldsSquare(group, [this, &group](GameTile* cell) {
        if (!cell) return false;
        const SearchCell& e = Probe(cell);
        return e.popAble && e.normal && std::find(group.begin(), group.end(), e.normal) != group.end();
    });
}

bool MatchSearch::HasRunOrSquare(const std::vector<GameBlock*>& group) {
    if (group.size() >= 4 && HasSquare(group)) return true;
    // A member about to fall rejects the group in the first direction already, before any
    // direction could accept it; the members a run may start from are the same in every
    // direction. So both are settled once.
    auto& starts = runStarts_;
    starts.clear();
    for (GameBlock* member : group) {
        GameTile* memberCell = member->Tile();
        if (!memberCell) continue;
        if (WillFall(member, memberCell)) return false;
        const SearchCell& own = Probe(memberCell);
        if (own.usable && !own.handsOn) starts.emplace_back(member, memberCell);
    }
    for (EDirection d : kStraightDirections) {
        bool success = false;
        // Every member is looked at even after a run is found: a block about to fall anywhere
        // beside the group still rejects it.
        for (const auto& [member, memberCell] : starts) {
            GameTile* cell = memberCell->GetConnectTileOrNull(d);
            if (!cell) continue;
            const SearchCell* e = &Probe(cell);
            GameBlock* next = e->normal;
            if (!e->usable || !next) continue;
            if (WillFall(next, cell)) return false;
            if (e->handsOn && next->IsDropAble()) continue;
            int n = 2;
            for (;;) {
                if (next->color != member->color) {
                    --n;
                    break;
                }
                cell = cell->GetConnectTileOrNull(d);
                if (!cell) break;
                e = &Probe(cell);
                if (!e->usable || !(next = e->normal)) break;
                if (WillFall(next, cell)) return false;
                ++n;
            }
            if (n >= 3) success = true;
        }
        if (success) return true;
    }
    return false;
}

bool MatchSearch::FishCheck(const std::vector<GameBlock*>& group) {
    return HoldsSquare(group, [&group](const GameTile* cell) {
        if (!cell || !cell->IsPopAble()) return false;
        const GameBlock* b = cell->NormalBlock();
        return b && std::find(group.begin(), group.end(), b) != group.end();
    });
}

}  // namespace game
