#include "_GamePlay/_Manager/HintSearch.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <vector>

#include "_GamePlay/GameTile.h"
#include "_GamePlay/HintInfo.h"
#include "_GamePlay/_GameBlock/GameBlock.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "_GamePlay/_Manager/HintMasks.h"
#include "_GamePlay/_Manager/SearchGrid.h"
#include "_GamePlay/_Manager/TileManager.h"
#include "_Module/EDirection.h"

namespace game {

namespace {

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

// One call of the hint search. Raw pointers are fine: the board does not change during it.
// The candidates are found among the cells of the shown window, which the grid holds; only the
// scoring of a plain match also asks cells beside the window, through the cells' own links.
//
// The blocks are visited in registry order, as the answer's ties need. Where the masks stand
// (nearly always), only the blocks of the cells they found are visited, and a block's walk for a
// direction runs only when the masks found a candidate there that can still change the answer:
// one of a kind not found yet, or a plain match while nothing better is known that could score
// above the best so far. Without masks every block and direction is walked.
class SearchRun {
public:
    SearchRun(const BlockManager& manager, const TileManager* board, SearchGrid& grid, HintMasks& masks,
              HintSearch::BlockSet& wanted)
        : manager_(manager), grid_(grid), masks_(masks), wanted_(wanted) {
        if (board) grid_.Read(*board, false);
        else grid_.Clear();
        useMasks_ = board && masks_.Build(grid_, *board);
    }

    std::shared_ptr<HintInfo> Run() {
        const auto& list = manager_.blockList;
        if (!useMasks_) {
            for (std::size_t i = 0; i < list.size(); ++i)
                if (GameBlock* b = list[i].get()) {
                    const int c = grid_.IndexOf(b->Tile());
                    if (c >= 0 && grid_[c].normal == b && grid_.SwapAble(c, EDirection::NONE)) Visit(b, c);
                }
            return Answer();
        }
        const SearchGrid::Mask seeds = masks_.Seeds();
        if (!seeds) return nullptr;
        // The combinations and the pattern kinds first: a plain match counts only when neither
        // turns up, and then every plain match is weighed, in registry order.
        Scan();
        if (bestRank_ >= 0 || anyKind_ || !masks_.Plain()) return Answer();
        plainOnly_ = true;
        Scan();
        return Answer();
    }

private:
    std::shared_ptr<HintInfo> Answer() const {
        if (bestRank_ > 0) return ToInfo(bestCombine_);
        for (std::size_t k = 0; k < std::size(kPatternOrder); ++k)
            if (hasKind_[k]) return ToInfo(firstOfKind_[k]);
        if (bestRank_ == 0) return ToInfo(bestCombine_);
        if (hasPlain_) return ToInfo(bestPlain_);
        return nullptr;
    }

    // Visits, in registry order, the blocks of the cells whose visit may still change the
    // answer, until none is left. Each cell's block is visited once: a block listed twice finds
    // nothing new the second time (ties keep the first).
    void Scan() {
        const std::vector<GameBlock*>& list = manager_.blockList.Pointers();
        SearchGrid::Mask visited = 0;
        SearchGrid::Mask needed = Needed();
        // What a scan needs only ever narrows: the blocks of the cells it needs at its start.
        wanted_.Clear();
        HintMasks::ForEach(needed, [&](int i) { wanted_.Add(grid_[i].normal); });
        for (std::size_t i = 0; i < list.size() && needed; ++i) {
            GameBlock* b = list[i];
            if (!b || !wanted_.Has(b)) continue;
            const int c = grid_.IndexOf(b->Tile());
            // Only the piece that actually swaps stands for its cell.
            if (c < 0 || grid_[c].normal != b || !grid_[c].swapAble) continue;
            if (!HintMasks::Has(needed, c)) continue;
            visited |= SearchGrid::Bit(c);
            Visit(b, c);
            needed = Needed() & ~visited;
        }
    }

    // The cells whose visit may still change the answer. First the specials (a combination
    // ranks by its kind, whatever was found before) and, unless a real combination or a
    // colour-bomb pattern was found, the cells of pattern kinds better than the best found so
    // far. Then the plain matches: all of them until the first is found, then those that may
    // score above the minimum.
    SearchGrid::Mask Needed() {
        if (plainOnly_) return hasPlain_ ? masks_.WarmPlain() : masks_.Plain();
        SearchGrid::Mask needed = masks_.Specials();
        if (bestRank_ > 0 || hasKind_[0]) return needed;
        for (int k = 0; k < static_cast<int>(std::size(kPatternOrder)) && !hasKind_[static_cast<std::size_t>(k)]; ++k)
            needed |= masks_.OfSlot(k);
        return needed;
    }

    // A usable block b in cell c.
    void Visit(GameBlock* b, int c) {
        if (HintMasks::IsSpecial(b->id) && !plainOnly_) Combinations(b, c);
        // Past a real combination or a colour-bomb pattern no later pattern changes the answer.
        if (bestRank_ > 0 || hasKind_[0]) return;
        for (EDirection d : kStraightDirections)
            if (Matters(c, d)) Patterns(b, c, d);
    }

    // No pattern of this kind or of a kind the answer prefers has been found: the answer takes
    // the first found of the most preferred kind.
    bool Unmatched(int slot) const {
        for (int k = 0; k <= slot; ++k)
            if (hasKind_[static_cast<std::size_t>(k)]) return false;
        return true;
    }

    // Whether the walk of cell c toward d can change the answer: it makes a candidate that Offer
    // keeps. A plain match that scores the minimum never beats the best one found before it.
    bool Matters(int c, EDirection d) {
        if (!useMasks_) return true;
        switch (masks_.At(c, d)) {
            case HintMasks::Kind::None: return false;
            case HintMasks::Kind::ColourBomb: return !plainOnly_ && Unmatched(0);
            case HintMasks::Kind::Rhombus: return !plainOnly_ && Unmatched(1);
            case HintMasks::Kind::Line:
                return !plainOnly_ && Unmatched(d == EDirection::LEFT || d == EDirection::RIGHT ? 3 : 4);
            case HintMasks::Kind::Fish: return !plainOnly_ && Unmatched(5);
            case HintMasks::Kind::Plain:
                // Weighed only once no combination and no pattern kind exists.
                return plainOnly_ && (!hasPlain_ || !masks_.Cold(c, d));
        }
        return true;
    }

    int Next(int i, EDirection d) const { return grid_.Step(i, d); }
    bool SwapAble(int i, EDirection d) const { return grid_.SwapAble(i, d); }
    // The cell's NORMAL-layer block when the cell can pop, lies in the window and the block
    // stays put.
    GameBlock* Standing(int i) const { return grid_.Standing(i); }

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
            const SearchGrid::Cell& f = grid_[c];
            if (!f.normal || f.normalFalls || !IsPairKind(f.normal->id) || !SwapAble(c, ReverseOf(e))) continue;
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
            const int at = grid_.IndexOf(p);
            for (EDirection dir : kStraightDirections) {
                const GameBlock* top;
                const GameBlock* under;
                if (const int q = grid_.Step(at, dir); q >= 0) {
                    top = grid_[q].top;
                    under = grid_[q].normal;
                } else {
                    const GameTile* cell = p->GetConnectTileOrNull(dir);
                    top = cell ? cell->GetBlockOrNULL(EDepth::TOP) : nullptr;
                    under = top ? cell->NormalBlock() : nullptr;
                }
                if (!top) continue;
                score += SideWorth(top, k->color);
                if (under && manager_.GetBlockKind(under->id) == EBlockKind::OBSTACLE) score += SideWorth(under, k->color);
            }
            if (const GameBlock* floor = at >= 0 ? grid_[at].floor : p->GetBlockOrNULL(EDepth::FLOOR)) {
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

    const BlockManager& manager_;
    SearchGrid& grid_;
    HintMasks& masks_;
    bool useMasks_ = false;
    HintSearch::BlockSet& wanted_;  // the blocks of the cells the scan needs
    bool plainOnly_ = false;  // the second scan: the plain matches
    HintCandidate bestCombine_;
    int bestRank_ = -1;
    std::array<HintCandidate, std::size(kPatternOrder)> firstOfKind_{};
    std::array<bool, std::size(kPatternOrder)> hasKind_{};
    bool anyKind_ = false;
    HintCandidate bestPlain_;
    int bestPlainScore_ = 0;
    bool hasPlain_ = false;
};

}  // namespace

std::shared_ptr<HintInfo> HintSearch::Find(const BlockManager& blocks, const TileManager* board) {
    std::shared_ptr<HintInfo> hint = SearchRun(blocks, board, grid_, masks_, wanted_).Run();
    wanted_.Clear();
    return hint;
}

}  // namespace game
