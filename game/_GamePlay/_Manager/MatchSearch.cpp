#include "_GamePlay/_Manager/MatchSearch.h"

#include <algorithm>
#include <iterator>

#include "_GamePlay/GameTile.h"
#include "_GamePlay/_GameBlock/GameBlock.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "_GamePlay/_Manager/TileManager.h"
#include "_Module/EDirection.h"

namespace game {

void MatchSearch::BeginSearch(bool isFirst) {
    searchFirst_ = isFirst;
    searchBoard_ = TileManager::GetInstance();
    if (searchBoard_) grid_.Read(*searchBoard_, isFirst);
    else grid_.Clear();
}

void MatchSearch::EndSearch() { searchBoard_ = nullptr; }

[[gnu::always_inline]] inline MatchSearch::Member MatchSearch::MemberOf(GameBlock* block, int hint) const {
    GameTile* cell = block->tile.get();
    if (hint >= 0 && grid_[hint].tile == cell) return {block, cell, hint};
    return {block, cell, grid_.IndexOf(cell)};
}

inline MatchSearch::Cell& MatchSearch::Probe(GameTile* cell, int entry) {
    if (entry >= 0) return grid_[entry];
    spare_ = SearchGrid::Learn(cell, searchBoard_, searchFirst_);
    return spare_;
}

inline MatchSearch::Cell* MatchSearch::UsableAlong(int& at, const GameTile* from, EDirection d) {
    if (at >= 0) {
        if (const int j = grid_.Step(at, d); j >= 0) {
            at = j;
            Cell& c = grid_[j];
            return c.usable ? &c : nullptr;
        }
    }
    return UsableOffGrid(at, from, d);
}

// The step leaves the grid: the cell's own link, and the cell's own answers.
MatchSearch::Cell* MatchSearch::UsableOffGrid(int& at, const GameTile* from, EDirection d) {
    at = -1;
    GameTile* cell = from->GetConnectTileOrNull(d);
    if (!cell) return nullptr;
    if (!searchFirst_ && searchBoard_ && !searchBoard_->IsPreViewTile(cell)) return nullptr;
    at = grid_.IndexOf(cell);
    Cell& c = Probe(cell, at);
    return c.usable ? &c : nullptr;
}

MatchSearch::Cell* MatchSearch::Along(int at, const GameTile* from, EDirection d) {
    if (at >= 0)
        if (const int j = grid_.Step(at, d); j >= 0) return &grid_[j];
    GameTile* cell = from->GetConnectTileOrNull(d);
    return cell ? &Probe(cell, grid_.IndexOf(cell)) : nullptr;
}

// IsDropAbleMaybe starts by asking whether the block's cell can hand it on, so it never holds
// for a block that cannot fall now; testing that first keeps the path walk off a settled board.
inline bool MatchSearch::WillFall(GameBlock* block, Cell& at) {
    if (!at.handsOn || !block->IsDropAble()) return false;
    if (block != at.normal) return block->IsDropAbleMaybe();
    if (at.willFall < 0) at.willFall = block->IsDropAbleMaybe() ? 1 : 0;
    return at.willFall == 1;
}

bool MatchSearch::AnswerHolds(const TileManager* board, bool isFirst) const {
    const Answer& a = answer_;
    if (!a.valid || a.board != board || a.isFirst != isFirst || a.boardRevision != BoardRevision::Now() ||
        a.destroyed != BoardRevision::DestroyedNow() || a.searchRevision != SearchRevision::Now() ||
        a.registry != blocks_.blockList.Changes() || a.marksHold != MarkRevision::Now())
        return false;
    return !board || (a.corner == board->preViewMap_leftTopTile_matrix && a.sections == board->map99Matrix);
}

void MatchSearch::KeepKey(const TileManager* board, bool isFirst) {
    Answer& a = answer_;
    a.valid = false;
    a.board = board;
    a.isFirst = isFirst;
    a.corner = board ? board->preViewMap_leftTopTile_matrix : Vector2Int{0, 0};
    a.sections = board ? board->map99Matrix : Vector2Int{0, 0};
    a.boardRevision = BoardRevision::Now();
    a.destroyed = BoardRevision::DestroyedNow();
    a.searchRevision = SearchRevision::Now();
    a.registry = blocks_.blockList.Changes();
    a.startedClear = blocks_.MarksKnownClear();
    a.marked.clear();
    a.registeredMarked.clear();
    a.stray = false;
    a.members.clear();
    a.groupEnds.clear();
}

// Every mark the search set turned an unmarked piece marked.
void MatchSearch::EndAnswer() {
    Answer& a = answer_;
    a.marksAfter = MarkRevision::Now();
    a.marksHold = a.marked.empty() ? a.marksAfter : Answer::kNever;
    a.valid = true;
}

// Nothing but the search changed a mark before the walk, the registry's marks were clear when
// it began, and the walk cleared one mark for each the search set: every piece the search
// marked was registered and is clear again, and every other mark is as the search found it.
void MatchSearch::MarksCleared(std::uint64_t before, std::uint64_t after) {
    Answer& a = answer_;
    if (a.valid && a.startedClear && before == a.marksAfter && after - before == a.marked.size) a.marksHold = after;
}

// A registered piece the search marked was met as a seed: marked by it, or met marked later.
// A flood takes in only pieces that would seed (the same facts of the same cell) when they
// stand in the cell the flood found them in, so one registered before its seed turn was
// already marked as a seed itself; a registered piece the flood marks is met as a seed later.
bool MatchSearch::ClearOwnMarks() {
    const Answer& a = answer_;
    if (!a.valid || !a.startedClear || a.stray || a.marksAfter != MarkRevision::Now() ||
        a.registry != blocks_.blockList.Changes() || a.destroyed != BoardRevision::DestroyedNow())
        return false;
    // Their other flag is clear: it was at the start, and no mark has changed since but these.
    for (GameBlock* b : a.registeredMarked) b->IsMatchMark = false;
    return true;
}

bool MatchSearch::Replay() {
    for (GameBlock* b : answer_.marked) b->IsMatchMark = true;
    std::size_t from = 0;
    for (const std::size_t end : answer_.groupEnds) {
        auto& kept = blocks_.popList.emplace_back();
        kept.reserve(end - from);
        for (; from < end; ++from) kept.emplace_back(answer_.members[from]);
    }
    EndAnswer();
    return answer_.found;
}

void MatchSearch::KeepGroup(Group group) {
    auto& kept = blocks_.popList.emplace_back();
    kept.reserve(group.size());
    for (const Member& member : group) {
        kept.emplace_back(member.block);
        answer_.members.push_back(member.block);
    }
    answer_.groupEnds.push_back(answer_.members.size());
}

// A step of the flood onto the grid entry j whose facts must be asked in full (kSlow). True
// when a block about to fall there ends the member's steps.
[[gnu::always_inline]] inline bool MatchSearch::FullStep(Run& r, int j) {
    // On the grid: the cell's facts answer what the blocks would.
    Cell& e = grid_[j];
    GameBlock* next = e.normal;
    if (!e.usable || !next) return false;
    if (e.normalFalls) return !next->IsCombine && WillFall(next, e);
    if (!e.plain || e.colour != r.colour || next->IsMatchMark) return false;
    const Member joined = MemberOf(next, j);
    if (joined.entry == j) {
        if (r.onMasks) r.bits |= SearchGrid::Bit(j);
    } else {
        r.onMasks = false;
        answer_.stray = true;
    }
    r.members.Push(joined);
    Mark(r, next);
    return false;
}

// A step of the flood that leaves the grid (or starts off it): the cell's own link. True when
// a block about to fall there ends the member's steps.
[[gnu::always_inline]] inline bool MatchSearch::OffGridStep(Run& r, int entry, const GameTile* from, EDirection d) {
    Cell* e = UsableAlong(entry, from, d);
    GameBlock* next = e ? e->normal : nullptr;
    if (!next || next->IsCombine) return false;
    const bool canFall = e->normalFalls;
    if (canFall && WillFall(next, *e)) return true;
    if (next->id == EID::COLOR_BOMB || canFall || next->color != r.colour || next->IsMatchMark) return false;
    r.onMasks = false;
    const Member joined = MemberOf(next, entry);
    if (joined.cell != e->tile) answer_.stray = true;
    r.members.Push(joined);
    Mark(r, next);
    return false;
}

// The members of the seed's group, from the first on, in the order the flood takes them: each
// member's straight neighbours in kStraightDirections' order. A neighbour joins when it is
// usable, its block stands, is plain, of the seed's colour and not marked yet; a block about to
// fall beside a member ends that member's steps.
[[gnu::always_inline]] inline void MatchSearch::FloodFrom(Run& r) {
    const std::array<int, 4> steps = grid_.StraightSteps();
    const std::uint8_t* const kinds = grid_.Kinds();
    Cell* const cells = grid_.Entries();
    const auto c = static_cast<std::uint32_t>(r.colour);
    // A colour from kSlow on is never a kind: its cells are all asked in full.
    const std::uint8_t want = c < SearchGrid::kSlow ? static_cast<std::uint8_t>(c) : std::uint8_t{0xff};
    // One straight step from the member at entry `at`; true when it ends the member's steps.
    const auto step = [&](int at, const GameTile* from, std::size_t k) __attribute__((always_inline)) {
        const int j = at + steps[k];
        const std::uint8_t kind = kinds[j];
        if (kind == want) {
            GameBlock* next = cells[j].normal;
            if (next->IsMatchMark) return false;
            if (r.onMasks) r.bits |= SearchGrid::Bit(j);
            r.members.Push({next, cells[j].tile, j});
            Mark(r, next);
            return false;
        }
        if (!(kind & SearchGrid::kSlow)) return false;
        if (kind == SearchGrid::kOff)
            return (grid_.Leaves(at) & (1u << k)) && OffGridStep(r, at, from, kStraightDirections[k]);
        return FullStep(r, j);
    };
    for (std::size_t m = 0; m < r.members.Size(); ++m) {
        const Member member = r.members.first[m];
        if (!member.cell) continue;
        const int at = member.entry;
        if (at < 0) {
            for (EDirection d : kStraightDirections)
                if (OffGridStep(r, at, member.cell, d)) break;
            continue;
        }
        static_assert(std::size(kStraightDirections) == 4);
        if (step(at, member.cell, 0) || step(at, member.cell, 1) || step(at, member.cell, 2)) continue;
        step(at, member.cell, 3);
    }
}

bool MatchSearch::PopCheck(bool isFirst) {
    const TileManager* board = TileManager::GetInstance();
    if (AnswerHolds(board, isFirst)) return Replay();
    KeepKey(board, isFirst);
    BeginSearch(isFirst);
    runMasksKnown_ = 0;
    // Outside the window no cell is usable, unless the whole board counts.
    const bool windowOnly = !isFirst && searchBoard_;
    const bool masks = grid_.HasMasks() && grid_.Falls() == 0;
    const auto size = static_cast<unsigned>(grid_.Size());
    Cell* const cells = grid_.Entries();
    bool found = false;
    Run r(flooded_, answer_.marked, answer_.registeredMarked);
    // The search adds and removes no block, so the registry's pointers stand throughout.
    const std::vector<GameBlock*>& seeds = blocks_.blockList.Pointers();
    GameBlock* const* const seedList = seeds.data();
    const std::size_t seedCount = seeds.size();
    std::int32_t* const hints = blocks_.blockList.Hints();
    for (std::size_t s = 0; s < seedCount; ++s) {
        GameBlock* seed = seedList[s];
        if (!seed) continue;
        GameTile* seedCell;
        int seedEntry = hints[s];
        // Where the search found the seed last time: when it is still that cell's own block,
        // that cell is its cell (a change of its cell field would have stamped the cell).
        if (static_cast<unsigned>(seedEntry) < size && cells[seedEntry].normal == seed && cells[seedEntry].own) {
            seedCell = cells[seedEntry].tile;
        } else {
            seedCell = seed->tile.get();
            if (!seedCell) continue;
            seedEntry = grid_.Locate(seedCell);
            hints[s] = seedEntry;
        }
        if (seedEntry >= 0 && cells[seedEntry].normal == seed) {
            // The cell's own block: normalFalls is handsOn and seed->IsDropAble().
            const Cell& at = cells[seedEntry];
            if (!at.usable || at.normalFalls || !at.plain) continue;
            if (seed->IsMatchMark) {
                r.registered.Push(seed);
                continue;
            }
            r.colour = at.colour;
            // A standing block: with masks, its colour has a mask.
            r.onMasks = masks;
        } else {
            if (seedEntry == SearchGrid::kOffArea) {
                if (windowOnly) continue;
                seedEntry = -1;
            }
            const Cell& at = Probe(seedCell, seedEntry);
            // Settled: IsDropAbleMaybe cannot hold either when the block cannot fall now.
            if (!at.usable || (at.handsOn && seed->IsDropAble())) continue;
            if (seed->IsMatchMark) {
                r.registered.Push(seed);
                continue;
            }
            if (seed->IsCombine || seed->id == EID::COLOR_BOMB) continue;
            r.colour = seed->color;
            r.onMasks = false;
        }

        Mark(r, seed);
        r.registered.Push(seed);
        // With no block of its colour standing beside it the seed stays alone: its group
        // would be dropped, and the flood would mark nothing more.
        if (seedEntry >= 0 && !grid_.HasBeside(r.colour, seedEntry)) continue;
        r.members.n = 0;
        r.members.Push({seed, seedCell, seedEntry});
        r.bits = r.onMasks ? SearchGrid::Bit(seedEntry) : 0;
        FloodFrom(r);
        // Smaller groups are dropped; their marks keep them from seeding again in this search.
        const std::size_t n = r.members.Size();
        if (n < 3) continue;
        const Group group(r.members.first, n);
        if (!(r.onMasks ? RunOrSquareOfMembers(r.bits, n, r.colour) : HasRunOrSquare(group))) continue;
        KeepGroup(group);
        found = true;
    }
    r.members.Done();
    r.marked.Done();
    r.registered.Done();
    EndSearch();
    answer_.found = found;
    EndAnswer();
    return found;
}

bool MatchSearch::NormalPopCheck(const std::vector<GameBlock*>& group, bool isFirst) {
    BeginSearch(isFirst);
    std::size_t n = 0;
    for (GameBlock* b : group) Join(n, MemberOf(b, -1));
    const bool accepted = HasRunOrSquare(Group(members_.data(), n));
    EndSearch();
    if (!accepted) return false;
    auto& kept = blocks_.popList.emplace_back();
    kept.reserve(group.size());
    for (GameBlock* b : group) kept.emplace_back(b);
    return true;
}

// Some member has members below, right and below-right of it: the group holds a 2x2 square.
bool MatchSearch::HasSquare(Group group) {
    const auto isMember = [&group](const Cell* c) {
        return c && c->popAble && c->normal &&
               std::any_of(group.begin(), group.end(), [c](const Member& m) { return m.block == c->normal; });
    };
    for (const Member& member : group) {
        if (!member.cell) continue;
        // Each answer is used before the next question (one of them may be the spare entry).
        if (isMember(Along(member.entry, member.cell, EDirection::DOWN)) &&
            isMember(Along(member.entry, member.cell, EDirection::RIGHT)) &&
            isMember(Along(member.entry, member.cell, EDirection::DOWN_RIGHT)))
            return true;
    }
    return false;
}

// With nothing about to fall in the window, no walk below can reject the group, and every
// cell it measures is a usable cell whose block stands: the colour's mask holds them. The
// members are then the cells of the group's mask, so a square is four of its bits, and a run
// is a start with two bits of the colour beyond it.
int MatchSearch::RunOrSquareOnMasks(Group group) const {
    using Mask = SearchGrid::Mask;
    if (!grid_.HasMasks() || grid_.Falls() != 0 || group.empty()) return -1;
    const auto colour = static_cast<std::size_t>(group.front().block->color);
    if (colour >= grid_.Masks().size()) return -1;
    Mask members = 0, starts = 0;
    for (const Member& m : group) {
        if (m.entry < 0 || m.entry >= SearchGrid::kMaskBits) return -1;
        const Cell& c = grid_[m.entry];
        if (c.normal != m.block || c.tile != m.cell || static_cast<std::size_t>(m.block->color) != colour) return -1;
        const Mask bit = SearchGrid::Bit(m.entry);
        members |= bit;
        if (c.usable && !c.handsOn) starts |= bit;
    }
    if (group.size() >= 4) {
        const Mask below = grid_.Toward(members, EDirection::DOWN);
        if (members & below & grid_.Toward(members, EDirection::RIGHT) & grid_.Toward(below, EDirection::RIGHT))
            return 1;
    }
    const Mask same = grid_.Masks()[colour];
    for (EDirection d : kStraightDirections) {
        const Mask one = grid_.Toward(same, d);
        if (starts & one & grid_.Toward(one, d)) return 1;
    }
    return 0;
}

SearchGrid::Mask MatchSearch::RunStarts(EColor colour) {
    const auto c = static_cast<std::size_t>(colour);
    if (runMasksKnown_ & (1u << c)) return runMasks_[c];
    const SearchGrid::Mask same = grid_.Masks()[c];
    SearchGrid::Mask starts = 0;
    for (EDirection d : kStraightDirections) {
        const SearchGrid::Mask one = grid_.Toward(same, d);
        starts |= one & grid_.Toward(one, d);
    }
    runMasksKnown_ |= 1u << c;
    return runMasks_[c] = starts;
}

// As RunOrSquareOnMasks, the members' bits given. Each member stands in its own cell and nothing
// is about to fall, so no member's cell hands its block on: a block that can leave its cell
// would be about to fall. Every member is a start.
bool MatchSearch::RunOrSquareOfMembers(SearchGrid::Mask members, std::size_t size, EColor colour) {
    if (size >= 4) {
        const SearchGrid::Mask below = grid_.Toward(members, EDirection::DOWN);
        if (members & below & grid_.Toward(members, EDirection::RIGHT) & grid_.Toward(below, EDirection::RIGHT))
            return true;
    }
    return (members & RunStarts(colour)) != 0;
}

bool MatchSearch::HasRunOrSquare(Group group) {
    if (const int known = RunOrSquareOnMasks(group); known >= 0) return known == 1;
    if (group.size() >= 4 && HasSquare(group)) return true;
    // A member about to fall rejects the group in the first direction already, before any
    // direction could accept it; the members a run may start from are the same in every
    // direction. So both are settled once.
    auto& starts = runStarts_;
    starts.clear();
    for (const Member& member : group) {
        if (!member.cell) continue;
        Cell& own = Probe(member.cell, member.entry);
        if (WillFall(member.block, own)) return false;
        if (own.usable && !own.handsOn) starts.push_back(member);
    }
    for (EDirection d : kStraightDirections) {
        bool success = false;
        // Every member is looked at even after a run is found: a block about to fall anywhere
        // beside the group still rejects it.
        for (const Member& start : starts) {
            int entry = start.entry;
            const GameTile* cell = start.cell;
            Cell* e = UsableAlong(entry, cell, d);
            GameBlock* next = e ? e->normal : nullptr;
            if (!next) continue;
            if (WillFall(next, *e)) return false;
            if (e->normalFalls) continue;
            const EColor colour = start.block->color;
            int n = 2;
            for (;;) {
                if (next->color != colour) {
                    --n;
                    break;
                }
                cell = e->tile;
                e = UsableAlong(entry, cell, d);
                if (!e || !(next = e->normal)) break;
                if (WillFall(next, *e)) return false;
                ++n;
            }
            if (n >= 3) success = true;
        }
        if (success) return true;
    }
    return false;
}

bool MatchSearch::FishCheck(const std::vector<GameBlock*>& group) {
    const auto isMember = [&group](const GameTile* cell) {
        if (!cell || !cell->IsPopAble()) return false;
        const GameBlock* b = cell->NormalBlock();
        return b && std::find(group.begin(), group.end(), b) != group.end();
    };
    for (const GameBlock* member : group) {
        const GameTile* cell = member->Tile();
        if (cell && isMember(cell->GetConnectTileOrNull(EDirection::DOWN)) &&
            isMember(cell->GetConnectTileOrNull(EDirection::RIGHT)) &&
            isMember(cell->GetConnectTileOrNull(EDirection::DOWN_RIGHT)))
            return true;
    }
    return false;
}

}  // namespace game
