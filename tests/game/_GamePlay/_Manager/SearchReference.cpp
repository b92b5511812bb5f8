#include "game/_GamePlay/_Manager/SearchReference.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "_GamePlay/HintInfo.h"

#include "_GamePlay/GameTile.h"
#include "_GamePlay/_GameBlock/GameBlock.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "_GamePlay/_Manager/TileManager.h"
#include "_Module/EDirection.h"

using namespace game;

namespace searchref {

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

void ReferenceMatchSearch::BeginSearch(bool isFirst) {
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
inline ReferenceMatchSearch::SearchCell& ReferenceMatchSearch::Probe(GameTile* cell) {
    const Vector2Int m = cell->Matrix();
    const auto i = static_cast<std::size_t>(m.y) * static_cast<std::size_t>(searchColumns_) + static_cast<std::size_t>(m.x);
    if (m.x >= 0 && m.x < searchColumns_ && m.y >= 0 && i < searchCells_.size()) {
        SearchCell& e = searchCells_[i];
        return e.stamp == searchStamp_ ? e : Learn(e, cell, searchStamp_);
    }
    return Learn(searchSpare_, cell, 0);
}

// A cell is usable when it is pop-able and, unless the start board is built, in the window.
ReferenceMatchSearch::SearchCell& ReferenceMatchSearch::Learn(SearchCell& e, GameTile* cell, std::uint32_t stamp) {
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
inline bool ReferenceMatchSearch::WillFall(GameBlock* block, GameTile* cell) {
    SearchCell& e = Probe(cell);
    if (!e.handsOn || !block->IsDropAble()) return false;
    if (block != e.normal) return block->IsDropAbleMaybe();
    if (e.willFall < 0) e.willFall = block->IsDropAbleMaybe() ? 1 : 0;
    return e.willFall == 1;
}

bool ReferenceMatchSearch::IsMarked(const GameBlock* block) const {
    return block->IsMatchMark || marked_.contains(block);
}

bool ReferenceMatchSearch::Marked(const GameBlock* block) const { return block && IsMarked(block); }

bool ReferenceMatchSearch::PopCheck(bool isFirst) {
    marked_.clear();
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
        if (IsMarked(seed) || seed->IsCombine || seed->id == EID::COLOR_BOMB) continue;

        std::vector<GameBlock*>& group = groupScratch_;
        group.clear();
        group.push_back(seed);
        Mark(seed);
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
                if (next->id == EID::COLOR_BOMB || canFall || next->color != colour || IsMarked(next)) continue;
                group.push_back(next);
                Mark(next);
            }
        }
        // Smaller groups are dropped; their marks keep them from seeding again in this search.
        if (group.size() >= 3 && NormalPopCheck(group, isFirst)) found = true;
    }
    inSearch_ = false;
    searchBoard_ = nullptr;
    return found;
}

bool ReferenceMatchSearch::NormalPopCheck(const std::vector<GameBlock*>& group, bool isFirst) {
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

bool ReferenceMatchSearch::HasSquare(const std::vector<GameBlock*>& group) {
    return HoldsSquare(group, [this, &group](GameTile* cell) {
        if (!cell) return false;
        const SearchCell& e = Probe(cell);
        return e.popAble && e.normal && std::find(group.begin(), group.end(), e.normal) != group.end();
    });
}

bool ReferenceMatchSearch::HasRunOrSquare(const std::vector<GameBlock*>& group) {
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

bool ReferenceMatchSearch::FishCheck(const std::vector<GameBlock*>& group) {
    return HoldsSquare(group, [&group](const GameTile* cell) {
        if (!cell || !cell->IsPopAble()) return false;
        const GameBlock* b = cell->NormalBlock();
        return b && std::find(group.begin(), group.end(), b) != group.end();
    });
}


// ---------------------------------------------------------------- the hint search


namespace hint {

EItem ItemOfKind(EID id) {
    switch (id) {
        case EID::NORMAL: return EItem::NONE;
        case EID::HORIZONTAL: return EItem::HORIZONTAL_BOMB;
        case EID::VERTICAL: return EItem::VERTICAL_BOMB;
        case EID::RHOMBUS: return EItem::RHOMBUS_BOMB;
        case EID::X: return EItem::X_BOMB;
        case EID::COLOR_BOMB: return EItem::COLOR_BOMB;
        case EID::FISH: return EItem::FISH;
        default: return static_cast<EItem>(0);
    }
}

// The block can leave its cell in the coming gravity step.
bool AboutToFall(const GameBlock* block, const GameTile* cell) {
    return block->IsDropAble() && cell->IsDropAble(cell->DropDirection());
}

bool IsSpecialKind(EID id) { return id >= EID::HORIZONTAL && id <= EID::FISH; }
bool IsPairKind(EID id) { return id >= EID::NORMAL && id <= EID::FISH; }

// A quarter turn clockwise on screen.
EDirection TurnClockwise(EDirection d) {
    switch (d) {
        case EDirection::UP: return EDirection::RIGHT;
        case EDirection::RIGHT: return EDirection::DOWN;
        case EDirection::DOWN: return EDirection::LEFT;
        case EDirection::LEFT: return EDirection::UP;
        default: return EDirection::NONE;
    }
}

// The colour bomb with a plain block is the weakest pair.
int CombineRank(ECombine c) { return c == ECombine::RAINBOW_NORMAL ? 0 : static_cast<int>(c); }

// Pattern kinds in the order the answer prefers them.
constexpr EItem kPatternOrder[] = {EItem::COLOR_BOMB,    EItem::RHOMBUS_BOMB,    EItem::X_BOMB,
                                   EItem::VERTICAL_BOMB, EItem::HORIZONTAL_BOMB, EItem::FISH};

int PatternSlot(EItem item) {
    for (int i = 0; i < static_cast<int>(std::size(kPatternOrder)); ++i)
        if (kPatternOrder[i] == item) return i;
    return -1;
}

struct HintCandidate {
    EItem item = EItem::NONE;
    ECombine combine = ECombine::NONE;
    GameBlock* center = nullptr;
    EDirection centerDirection = EDirection::NONE;
    GameBlock* mover = nullptr;
    EDirection moverDirection = EDirection::NONE;
    std::array<GameBlock*, 5> listed{};
    int count = 0;
};

// What the search asks of one cell, worked out once per call. Cells are named by their index
// in the board grid so that the walks stay inside one small table.
struct HintCellFacts {
    GameTile* cell = nullptr;
    bool known = false;
    bool inWindow = false;
    std::array<int, 4> next{-1, -1, -1, -1};  // straight neighbours by direction; -1 none
    GameBlock* normal = nullptr;
    bool settled = false;           // the NORMAL-layer block stays put
    GameBlock* standing = nullptr;  // normal, when also pop-able and in the window
    std::array<std::int8_t, 5> swap{-1, -1, -1, -1, -1};  // by direction, NONE last; -1 not asked yet
};

// One call of the hint search. Raw pointers are fine: the board does not change during it.
class SearchRun {
public:
    SearchRun(const BlockManager& manager, const TileManager* board) : manager_(manager), board_(board) {
        if (board_) {
            columns_ = 9 * std::max(1, board_->map99Matrix.x);
            rows_ = 9 * std::max(1, board_->map99Matrix.y);
        }
        facts_.resize(static_cast<std::size_t>(columns_ * rows_));
        if (board_)
            for (const auto& h : board_->tileDictionary.Ordered()) IndexOf(h.get());
    }

    std::shared_ptr<HintInfo> Run() {
        const auto& list = manager_.blockList;
        for (std::size_t i = 0; i < list.size(); ++i) {
            GameBlock* b = list[i].get();
            if (!b) continue;
            const int c = IndexOf(b->Tile());
            if (c < 0) continue;
            // Only the piece that actually swaps stands for its cell.
            const HintCellFacts& f = At(c);
            if (f.normal != b || !f.inWindow || !SwapAble(c, EDirection::NONE)) continue;
            if (IsSpecialKind(b->id)) Combinations(b, c);
            // Past a real combination or a colour-bomb pattern no later pattern changes the answer.
            if (!record_ && (bestRank_ > 0 || hasKind_[0])) continue;
            for (EDirection d : kStraightDirections) {
                direction_ = d;
                Patterns(b, c, d);
            }
        }
        if (bestRank_ > 0) return ToInfo(bestCombine_);
        for (std::size_t k = 0; k < std::size(kPatternOrder); ++k)
            if (hasKind_[k]) return ToInfo(firstOfKind_[k]);
        if (bestRank_ == 0) return ToInfo(bestCombine_);
        if (hasPlain_) return ToInfo(bestPlain_);
        return nullptr;
    }

private:
    // The cell's grid index, registering the cell; -1 for none.
    int IndexOf(GameTile* cell) {
        if (!cell) return -1;
        const Vector2Int m = cell->Matrix();
        if (m.x < 0 || m.y < 0 || m.x >= columns_ || m.y >= rows_) return -1;
        const int i = m.y * columns_ + m.x;
        facts_[static_cast<std::size_t>(i)].cell = cell;
        return i;
    }

    const HintCellFacts& At(int i) {
        const HintCellFacts& f = facts_[static_cast<std::size_t>(i)];
        return f.known ? f : Learn(i);
    }

    const HintCellFacts& Learn(int i) {
        HintCellFacts& f = facts_[static_cast<std::size_t>(i)];
        f.known = true;
        GameTile* cell = f.cell;
        f.inWindow = !board_ || board_->IsPreViewTile(cell);
        // The board links every cell to the cells beside it on the grid (TileManager::ConnectTile);
        // with the whole board registered up front the links are read off the table.
        const Vector2Int m = cell->Matrix();
        for (EDirection d : kStraightDirections) {
            const GridStep step = StepOf(d);
            const int x = m.x + step.dx, y = m.y + step.dy;
            int j = -1;
            if (!board_) {
                j = IndexOf(cell->GetConnectTileOrNull(d));
            } else if (x >= 0 && y >= 0 && x < columns_ && y < rows_ &&
                       facts_[static_cast<std::size_t>(y * columns_ + x)].cell) {
                j = y * columns_ + x;
            }
            f.next[static_cast<std::size_t>(d)] = j;
        }
        f.normal = cell->NormalBlock();
        f.settled = f.normal && !AboutToFall(f.normal, cell);
        f.standing = f.settled && f.inWindow && cell->IsPopAble() ? f.normal : nullptr;
        return f;
    }

    int Next(int i, EDirection d) { return i < 0 ? -1 : At(i).next[static_cast<std::size_t>(d)]; }

    bool SwapAble(int i, EDirection d) {
        At(i);
        HintCellFacts& f = facts_[static_cast<std::size_t>(i)];
        const std::size_t k = d == EDirection::NONE ? 4 : static_cast<std::size_t>(d);
        if (f.swap[k] < 0) f.swap[k] = f.cell->IsSwapAble(d) ? 1 : 0;
        return f.swap[k] == 1;
    }

    // The cell's NORMAL-layer block when the cell can pop, lies in the window and the block
    // stays put.
    GameBlock* Standing(int i) { return i < 0 ? nullptr : At(i).standing; }

    // Up to two blocks of the colour outwards from c; at[k] is the block, cells[k] its cell.
    struct Streak {
        std::array<GameBlock*, 2> at{};
        std::array<int, 2> cells{-1, -1};
        int n = 0;
        GameBlock* first() const { return at[0]; }
    };

    Streak RunOf(int c, EDirection dir, EColor colour) {
        Streak run;
        int cell = c;
        for (int k = 0; k < 2; ++k) {
            cell = Next(cell, dir);
            GameBlock* b = Standing(cell);
            if (!b || b->color != colour) break;
            run.cells[static_cast<std::size_t>(run.n)] = cell;
            run.at[static_cast<std::size_t>(run.n++)] = b;
        }
        return run;
    }

    // The fourth block of a square. It does not move, so it has to be able to match, not to swap.
    GameBlock* CornerOrNull(int i, EColor colour) {
        GameBlock* b = Standing(i);
        return b && b->color == colour ? b : nullptr;
    }

    void Combinations(GameBlock* b, int cell) {
        for (EDirection e : kStraightDirections) {
            const int c = Next(cell, e);
            if (c < 0) continue;
            const HintCellFacts& f = At(c);
            if (!f.inWindow || !f.settled || !IsPairKind(f.normal->id) || !SwapAble(c, ReverseOf(e))) continue;
            GameBlock* n = f.normal;
            const int sum = static_cast<int>(ItemOfKind(b->id)) + static_cast<int>(ItemOfKind(n->id));
            auto it = manager_.combines.find(sum);
            const ECombine combine = it == manager_.combines.end() ? CombineOfSum(sum) : it->second;
            if (combine == ECombine::NONE) continue;
            const int rank = CombineRank(combine);
            if (rank <= bestRank_) continue;
            bestRank_ = rank;
            bestCombine_ = HintCandidate{};
            bestCombine_.item = static_cast<EItem>(0);
            bestCombine_.combine = combine;
            bestCombine_.center = b;
            bestCombine_.centerDirection = e;
            bestCombine_.mover = n;
            bestCombine_.moverDirection = ReverseOf(e);
            bestCombine_.listed = {b, n};
            bestCombine_.count = 2;
        }
    }

    void Patterns(GameBlock* b, int c, EDirection d) {
        const EDirection back = ReverseOf(d);
        const EDirection s1 = TurnClockwise(d);
        const EDirection s2 = ReverseOf(s1);
        const int aheadCell = Next(c, d);
        GameBlock* t = Standing(aheadCell);
        if (!t || t->color == b->color) return;
        const EColor colour = t->color;
        GameBlock* t2 = Standing(Next(aheadCell, d));
        if (t2 && t2->color != colour) t2 = nullptr;
        const Streak rb = RunOf(c, back, colour);
        const Streak r1 = RunOf(c, s1, colour);
        const Streak r2 = RunOf(c, s2, colour);
        // A mover swaps into c; asked only when needed.
        const auto allowed = [this](const Streak& r, EDirection move) { return r.n > 0 && SwapAble(r.cells[0], move); };
        const auto fromBack = [&](EItem item, std::initializer_list<GameBlock*> listed) {
            Offer(item, b, back, rb.first(), d, listed);
        };
        const auto fromS1 = [&](EItem item, std::initializer_list<GameBlock*> listed) {
            Offer(item, b, s1, r1.first(), s2, listed);
        };
        const auto fromS2 = [&](EItem item, std::initializer_list<GameBlock*> listed) {
            Offer(item, b, s2, r2.first(), s1, listed);
        };

        if (!t2) {
            // A square beside the line ahead, on the s2 side.
            if (r2.n > 0) {
                if (GameBlock* corner = CornerOrNull(Next(aheadCell, s2), colour)) {
                    if (rb.n > 0) {
                        if (allowed(rb, d)) return fromBack(EItem::FISH, {t, rb.first(), r2.first(), corner});
                    } else if (allowed(r1, s2)) {
                        return fromS1(EItem::FISH, {t, r1.first(), r2.first(), corner});
                    }
                }
            }
            // No square: a line of three across c still counts, or a board with a move would
            // be taken for one without.
            if (rb.n > 0 && allowed(r1, s2)) fromS1(EItem::NONE, {t, r1.first(), rb.first()});
            return;
        }

        if (rb.n == 2) {
            if (r1.n > 0 && allowed(r1, s2))
                return fromS1(EItem::COLOR_BOMB, {t, t2, rb.at[0], rb.at[1], r1.first()});
        } else if (r1.n == 2) {
            if (allowed(rb, d)) return fromBack(EItem::RHOMBUS_BOMB, {t, t2, r1.at[0], r1.at[1], rb.first()});
            if (allowed(r2, s1)) return fromS2(EItem::RHOMBUS_BOMB, {t, t2, r1.at[0], r1.at[1], r2.first()});
        } else if (r1.n == 1 && rb.n > 0 && r2.n > 0 && allowed(rb, d)) {
            return fromBack(EItem::RHOMBUS_BOMB, {t, t2, r1.first(), r2.first(), rb.first()});
        } else if (rb.n > 0) {
            // Four along d: the line bomb stands across them.
            const EItem line =
                d == EDirection::LEFT || d == EDirection::RIGHT ? EItem::VERTICAL_BOMB : EItem::HORIZONTAL_BOMB;
            if (allowed(r1, s2)) return fromS1(line, {t, t2, rb.first(), r1.first()});
            if (allowed(r2, s1)) return fromS2(line, {t, t2, rb.first(), r2.first()});
        } else if (r1.n > 0 && r2.n > 0) {
            if (GameBlock* corner = CornerOrNull(Next(aheadCell, s1), colour); corner && allowed(r2, s1))
                return fromS2(EItem::FISH, {t, t2, r1.first(), r2.first(), corner});
            if (GameBlock* corner = CornerOrNull(Next(aheadCell, s2), colour); corner && allowed(r1, s2))
                return fromS1(EItem::FISH, {t, t2, r1.first(), r2.first(), corner});
        }
        if (allowed(r1, s2)) return fromS1(EItem::NONE, {t, t2, r1.first()});
        if (allowed(r2, s1)) return fromS2(EItem::NONE, {t, t2, r2.first()});
        if (allowed(rb, d)) fromBack(EItem::NONE, {t, t2, rb.first()});
    }

    void Offer(EItem item, GameBlock* center, EDirection centerDirection, GameBlock* mover, EDirection moverDirection,
               std::initializer_list<GameBlock*> listed) {
        if (record_) {
            HintCandidate c;
            c.center = center;
            c.mover = mover;
            for (GameBlock* k : listed) c.listed[static_cast<std::size_t>(c.count++)] = k;
            record_->push_back({center, static_cast<int>(direction_), static_cast<int>(item),
                                item == EItem::NONE ? Score(c) : 0});
            return;
        }
        const int slot = PatternSlot(item);
        if (slot >= 0 && hasKind_[static_cast<std::size_t>(slot)]) return;
        // A plain match matters only while nothing better has turned up.
        if (slot < 0 && (bestRank_ >= 0 || anyKind_)) return;
        HintCandidate c;
        c.item = item;
        c.center = center;
        c.centerDirection = centerDirection;
        c.mover = mover;
        c.moverDirection = moverDirection;
        for (GameBlock* k : listed) c.listed[static_cast<std::size_t>(c.count++)] = k;
        if (slot >= 0) {
            hasKind_[static_cast<std::size_t>(slot)] = true;
            anyKind_ = true;
            firstOfKind_[static_cast<std::size_t>(slot)] = c;
            return;
        }
        const int score = Score(c);
        if (!hasPlain_ || score > bestPlainScore_) {
            hasPlain_ = true;
            bestPlainScore_ = score;
            bestPlain_ = c;
        }
    }

    // Side damage a match of `colour` next to the block would do.
    static int SideWorth(const GameBlock* b, EColor colour) {
        const BlockPopProperty& pop = b->property.popProperty;
        int worth = pop.SidePop || pop.SideColorPop ? 10 : 0;
        if (pop.SideColorPop && b->color == colour) worth += 10;
        return worth;
    }

    int Score(const HintCandidate& c) const {
        int score = 0;
        int jams = 0;
        for (int i = 0; i < c.count; ++i) {
            const GameBlock* k = c.listed[static_cast<std::size_t>(i)];
            score += 5;
            if (!k->Tile()) continue;
            // The moved block is scored where it will stand.
            const GameTile* p = k == c.mover ? c.center->Tile() : k->Tile();
            if (!p) continue;
            for (EDirection dir : kStraightDirections) {
                const GameTile* q = p->GetConnectTileOrNull(dir);
                const GameBlock* top = q ? q->GetBlockOrNULL(EDepth::TOP) : nullptr;
                if (!top) continue;
                score += SideWorth(top, k->color);
                const GameBlock* under = q->NormalBlock();
                if (under && manager_.GetBlockKind(under->id) == EBlockKind::OBSTACLE) score += SideWorth(under, k->color);
            }
            if (const GameBlock* floor = p->GetBlockOrNULL(EDepth::FLOOR)) {
                if (floor->property.popProperty.Break) score += 10;
                if (floor->id == EID::JAM) ++jams;
            }
        }
        if (jams >= 1 && jams < c.count) score += 10 * (c.count - jams);
        return score;
    }

    static std::shared_ptr<HintInfo> ToInfo(const HintCandidate& c) {
        auto info = std::make_shared<HintInfo>();
        info->eItem = c.item;
        info->combine = c.combine;
        info->centerBlock = c.center;
        info->centerBlockDirection = c.centerDirection;
        info->moveBlock = c.mover;
        info->moveBlockDirection = c.moverDirection;
        info->blocks.reserve(static_cast<std::size_t>(c.count));
        for (int i = 0; i < c.count; ++i) info->blocks.emplace_back(c.listed[static_cast<std::size_t>(i)]);
        return info;
    }

public:
    // Every candidate made goes here instead of into the answer.
    std::vector<ReferenceCandidate>* record_ = nullptr;

private:
    const BlockManager& manager_;
    const TileManager* board_;
    EDirection direction_ = EDirection::NONE;
    int columns_ = 9;
    int rows_ = 9;
    std::vector<HintCellFacts> facts_;
    HintCandidate bestCombine_;
    int bestRank_ = -1;
    std::array<HintCandidate, std::size(kPatternOrder)> firstOfKind_{};
    std::array<bool, std::size(kPatternOrder)> hasKind_{};
    bool anyKind_ = false;
    HintCandidate bestPlain_;
    int bestPlainScore_ = 0;
    bool hasPlain_ = false;
};

}  // namespace hint

std::shared_ptr<HintInfo> ReferenceHintCheck(const BlockManager& blocks, const TileManager* board) {
    return hint::SearchRun(blocks, board).Run();
}

std::vector<ReferenceCandidate> ReferencePatternCandidates(const BlockManager& blocks, const TileManager* board) {
    std::vector<ReferenceCandidate> out;
    hint::SearchRun run(blocks, board);
    run.record_ = &out;
    run.Run();
    return out;
}

}  // namespace searchref
