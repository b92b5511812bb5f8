// The marking passes of the drop check: what will fall straight, what will slide to a side.
//
// Index:
//   - the cells' bytes a run goes by, kept between runs and brought up to date from the cells
//     whose stamps moved (SyncFacts), and the places each pass can mark at (takerSlots_);
//   - the passes: straight, to a side, and the test of a side move (CheckNotBlockState);
//   - DropCheck, the three passes in their order.
//
// The passes ask the same two things of every cell over and over: whether it can hand its
// normal piece on and whether it can take a falling one. A run takes both from the cells'
// bytes (BoardFalling.cpp) and learns the second again for a cell whose piece it marks:
// nothing else changes while the passes run. Between runs the bytes are kept, and only the
// cells that the change log (CellChangeLog) names are read again.
//
// A pass marks at a place only when the place's target (its side neighbour, or where its
// straight way leads) takes a piece. The run keeps, for each kind of pass, a bit per place of
// the paths telling whether its target takes a piece now; it follows every change of a byte,
// marks included. When every cell is known (no tunnel exits, no piece of another cell, no cell
// off the board's list), a pass looks only at the places whose bit is set, in path order, each
// as the bits stand when the walk gets there: a mark can set bits further on, which the walk
// then meets, exactly as a walk over every place would. Otherwise every place is walked.

#include <algorithm>
#include <bit>

#include "_GamePlay/BoardRevision.h"
#include "_GamePlay/CellChangeLog.h"
#include "_GamePlay/GameTile.h"
#include "_GamePlay/_GameBlock/GameBlock.h"
#include "_GamePlay/_Manager/BoardFalling.h"
#include "_GamePlay/_Manager/TileManager.h"

namespace game {

namespace {
// The first place at or after `from` whose bit is set in word(w), the words as they stand
// now; `words` * 64 when there is none.
template <class Word>
std::size_t NextSlot(std::size_t words, std::size_t from, Word word) {
    std::size_t w = from >> 6;
    if (w >= words) return words << 6;
    std::uint64_t bits = word(w) & (~std::uint64_t{0} << (from & 63));
    while (!bits) {
        if (++w >= words) return words << 6;
        bits = word(w);
    }
    return (w << 6) + static_cast<std::size_t>(std::countr_zero(bits));
}
}  // namespace

// ---------------------------------------------------------------- the bytes of a run

void BoardFalling::BeginPasses() {
    EnsureLayout();
    SyncReads();
    inPasses_ = true;
    // The board the walls are looked up on, none when it has no walls (every lookup says no).
    walls_ = TileManager::GetInstance();
    if (walls_ && walls_->barricadesHorizontalObjs.empty() && walls_->barricadesVerticalObjs.empty()) walls_ = nullptr;
    SyncFacts();
    // Cells that can take a piece, or that are asked each time (they might).
    asked_ = askedCells_ + (layoutOutside_ ? 1 : 0);
    takers_ = asked_ + takingCells_;
    // With every cell known, a pass can only mark at a place whose target takes a piece.
    counting_ = asked_ == 0;
    if (upRuns_.size() != layoutCells_.size()) {
        upRuns_.assign(layoutCells_.size(), 0);
        upAnswers_.assign(layoutCells_.size(), 0);
    }
    NewUpRun();
}

void BoardFalling::SyncFacts() {
    // The bytes and bits of the last run hold for every cell whose stamp has not moved since,
    // on the same layout and with no board object destroyed since.
    const std::uint64_t destroyed = BoardRevision::DestroyedNow();
    const bool same = factsStamp_ == layoutStamp_ && factsDestroyed_ == destroyed;
    const auto refresh = [this](const GameTile* c) {
        if (c->fallLinks.stamp != layoutStamp_) return;  // another board's, or off the list
        const auto i = static_cast<std::size_t>(c->fallLinks.index);
        SetFacts(i, FactsAt(i));
    };
    if (!same || !CellChangeLog::ForEachSince(factsCursor_, refresh)) {
        std::fill(facts_.begin(), facts_.end(), 0);
        for (auto& bits : takerSlots_) std::fill(bits.begin(), bits.end(), 0);
        std::fill(handingSlots_.begin(), handingSlots_.end(), 0);
        askedCells_ = takingCells_ = 0;
        for (std::size_t i = 0; i < layoutCells_.size(); ++i) SetFacts(i, FactsAt(i));
        if (slotsStamp_ == layoutStamp_) RecomputeStepBits();
    }
    factsCursor_ = CellChangeLog::Now();
    factsStamp_ = layoutStamp_;
    factsDestroyed_ = destroyed;
}

void BoardFalling::SetFacts(std::size_t i, std::uint8_t f) {
    const std::uint8_t old = facts_[i];
    if (old == f) return;
    facts_[i] = f;
    if (slotsStamp_ == layoutStamp_) StepFactsChanged(i, old, f);
    askedCells_ += (f & kAsked) ? 1 : 0;
    askedCells_ -= (old & kAsked) ? 1 : 0;
    if (TakesNow(old) != TakesNow(f)) TakerChanged(i, TakesNow(f));
    if (HandsOnNow(old) != HandsOnNow(f)) SetBits(handingSlots_, kSelf, i, HandsOnNow(f));
}

// A mark has made the known cell at place i take a piece, or not.
void BoardFalling::SetTakes(std::size_t i, bool takes) {
    facts_[i] = static_cast<std::uint8_t>((facts_[i] & ~kTakes) | (takes ? kTakes : 0));
    if (slotsStamp_ == layoutStamp_) StepTakesChanged(i, takes);
    TakerChanged(i, takes);
}

// The cell at place i of the list has started or stopped taking a piece: its count, and the
// bit of every place that looks at it.
void BoardFalling::TakerChanged(std::size_t i, bool takes) {
    if (takes) ++takingCells_;
    else --takingCells_;
    for (std::size_t r = 0; r < kSelf; ++r) SetBits(takerSlots_[r], r, i, takes);
}

void BoardFalling::SetBits(std::vector<std::uint64_t>& bits, std::size_t look, std::size_t i, bool on) const {
    const std::vector<int>& start = revStart_[look];
    for (int j = start[i]; j < start[i + 1]; ++j) {
        const auto g = static_cast<std::size_t>(revSlots_[look][static_cast<std::size_t>(j)]);
        if (on) bits[g >> 6] |= std::uint64_t{1} << (g & 63);
        else bits[g >> 6] &= ~(std::uint64_t{1} << (g & 63));
    }
}

// Each place's cells by the way it looks at them: the side neighbours, where the straight way
// leads (the tunnel exit, else past the ladders), the next cell down the path, its own cell.
void BoardFalling::IndexTargets() {
    for (std::size_t r = 0; r < kLooks; ++r) {
        std::vector<std::pair<int, int>> pairs;  // (the cell's place in the list, place on the paths)
        for (const PassPath& p : passPaths_) {
            for (std::size_t i = 0; i < p.count; ++i) {
                const Slot& slot = passSlots_[p.first + i];
                if (!slot.cell) continue;
                const GameTile* target = r < kStraight    ? slot.side[r]
                                         : r == kStraight ? (slot.exit ? slot.exit : slot.straight)
                                         : r == kNext     ? (i > 0 ? passSlots_[p.first + i - 1].cell : nullptr)
                                                          : slot.cell;
                const int at = target ? IndexOf(target) : -1;
                if (at >= 0) pairs.emplace_back(at, static_cast<int>(p.first + i));
            }
        }
        std::vector<int>& start = revStart_[r];
        std::vector<int>& list = revSlots_[r];
        start.assign(layoutCells_.size() + 1, 0);
        for (const auto& [at, g] : pairs) ++start[static_cast<std::size_t>(at) + 1];
        for (std::size_t c = 0; c < layoutCells_.size(); ++c) start[c + 1] += start[c];
        list.assign(pairs.size(), 0);
        std::vector<int> fill(start.begin(), start.end() - 1);
        for (const auto& [at, g] : pairs) list[static_cast<std::size_t>(fill[static_cast<std::size_t>(at)]++)] = g;
    }
    for (auto& bits : takerSlots_) bits.assign((passSlots_.size() + 63) / 64, 0);
    handingSlots_.assign((passSlots_.size() + 63) / 64, 0);
    // Each cell's links for the upstream walk of the side move's test.
    upLinks_.assign(layoutCells_.size(), {});
    const auto placeOf = [this](const GameTile* c) {
        if (!c) return static_cast<int>(UpLink::kNone);
        const int at = IndexOf(c);
        return at >= 0 ? at : static_cast<int>(UpLink::kOutside);
    };
    for (std::size_t i = 0; i < layoutCells_.size(); ++i) {
        const GameTile* c = layoutCells_[i];
        upLinks_[i] = {placeOf(c->fallLinks.previous), placeOf(c->fallLinks.straight), c->DropDirection(),
                       c->TileKind() == ETileKind::START, c->TileKind() == ETileKind::VOID};
    }
}

// ---------------------------------------------------------------- the passes

// The passes change the board only by their marks, and each mark brings the byte of every
// known cell it stamps up to date (see Mark): the bytes hold as they stand, so the next run
// need not read those cells again.
void BoardFalling::EndPasses() {
    inPasses_ = false;
    if (factsStamp_ == layoutStamp_ && factsDestroyed_ == BoardRevision::DestroyedNow()) factsCursor_ = CellChangeLog::Now();
}

bool BoardFalling::HandsOn(const GameTile* cell, int index) const {
    return Known(index) ? (facts_[static_cast<std::size_t>(index)] & kHandsOn) != 0 : cell->IsDropAble(EDirection::NONE);
}

bool BoardFalling::Takes(const GameTile* cell, int index) const {
    return Known(index) ? (facts_[static_cast<std::size_t>(index)] & kTakes) != 0 : cell->IsDroppedAble();
}

// IsDropAble(own drop direction), as GameTile answers it for a cell without a tunnel exit.
bool BoardFalling::HandsOnStraight(const GameTile* cell) const {
    const EDirection way = cell->DropDirection();
    const int at = IndexOf(cell);
    if (!Known(at)) return cell->IsDropAble(way);
    if (!(facts_[static_cast<std::size_t>(at)] & kHandsOn)) return false;
    if (way == EDirection::NONE) return true;
    const GameTile* target = cell->fallLinks.straight;  // known cells carry links
    if (!target || !Takes(target)) return false;
    return !(walls_ && walls_->CheckBarricade(cell->Matrix(), way));
}

void BoardFalling::Mark(GameTile* cell, GameBlock* block) {
    block->IsDropped = true;
    NewUpRun();
    const auto relearn = [this](const GameTile* c, int at) {
        const std::uint8_t f = facts_[static_cast<std::size_t>(at)];
        const bool took = (f & kTakes) != 0;
        const bool takes = c->IsDroppedAble();
        if (took != takes) SetTakes(static_cast<std::size_t>(at), takes);
    };
    if (const int at = IndexOf(cell); Known(at)) relearn(cell, at);
    if (GameTile* owner = block->Tile(); owner && owner != cell)
        if (const int at = IndexOf(owner); Known(at)) relearn(owner, at);
}

bool BoardFalling::CheckDrop() {
    const bool alone = !inPasses_;
    if (alone) BeginPasses();
    const bool marked = StraightPass();
    if (alone) EndPasses();
    return marked;
}

bool BoardFalling::CheckDirectionDrop(EDirection side) {
    const bool alone = !inPasses_;
    if (alone) BeginPasses();
    const bool marked = SidePass(side);
    if (alone) EndPasses();
    return marked;
}

bool BoardFalling::StraightPass() {
    bool marked = false;
    if (counting_) {
        // A mark needs the place's cell to hand its piece on and its destination to take it:
        // only those places are looked at, in path order, each as the bits stand when the walk
        // reaches it.
        const std::uint64_t* takes = takerSlots_[kStraight].data();
        const std::uint64_t* handing = handingSlots_.data();
        const auto word = [takes, handing](std::size_t w) { return takes[w] & handing[w]; };
        const std::size_t words = handingSlots_.size();
        for (std::size_t g = NextSlot(words, 0, word); g < passSlots_.size(); g = NextSlot(words, g + 1, word)) {
            const PassPath& p = passPaths_[passSlots_[g].path];
            const std::size_t i = g - p.first;
            if (i > 0 && StraightAt(passSlots_.data() + p.first, i)) marked = true;
        }
        return marked;
    }
    for (const PassPath& p : passPaths_) {
        // Element 0 is where blocks come to rest.
        for (std::size_t i = 1; i < p.count; ++i)
            if (StraightAt(passSlots_.data() + p.first, i)) marked = true;
    }
    return marked;
}

bool BoardFalling::StraightAt(const Slot* path, std::size_t i) {
    const Slot& s = path[i];
    GameTile* cell = s.cell;
    if (!cell) return false;
    // HandsOnStraight(cell), with the slot's links.
    if (Known(s.at)) {
        if (!(facts_[static_cast<std::size_t>(s.at)] & kHandsOn)) return false;
        const EDirection way = cell->DropDirection();
        if (way != EDirection::NONE) {
            if (!s.straight || !Takes(s.straight, s.straightAt)) return false;
            if (walls_ && walls_->CheckBarricade(cell->Matrix(), way)) return false;
        }
    } else if (!cell->IsDropAble(cell->DropDirection())) {
        return false;
    }
    GameTile* destination = s.exit ? s.exit : s.straight;
    if (!destination) return false;
    if (!Takes(destination, destination == s.straight ? s.straightAt : IndexOf(destination))) return false;
    GameBlock* b = cell->NormalBlock();
    if (!b) return false;
    Mark(cell, b);
    return true;
}

bool BoardFalling::StraightWayOpens(const Slot* path, std::size_t i) const {
    for (std::size_t j = i; j-- > 0;) {
        const Slot& down = path[j];
        if (!down.cell) return false;
        if (Takes(down.cell, down.at)) return true;
        if (!HandsOn(down.cell, down.at)) return false;
    }
    return false;
}

bool BoardFalling::SidePass(EDirection side) {
    const std::size_t k = side == EDirection::RIGHT ? 1 : 0;
    bool marked = false;
    if (counting_) {
        // A mark needs the place's side neighbour to take the piece: only those places are
        // looked at, in path order, each as the bits stand when the walk reaches it. The walk
        // downstream of step 4 is carried along each path as far as the place looked at, as
        // the walk over every place below carries it (every cell is known, no path has a
        // tunnel exit).
        // The cell hands its piece on, the next one down takes none, the side neighbour takes one.
        const std::uint64_t* takes = takerSlots_[k].data();
        const std::uint64_t* nextTakes = takerSlots_[kNext].data();
        const std::uint64_t* handing = handingSlots_.data();
        const auto word = [=](std::size_t w) { return takes[w] & handing[w] & ~nextTakes[w]; };
        const std::size_t words = handingSlots_.size();
        const bool walls = !board_.barricadesHorizontalObjs.empty() || !board_.barricadesVerticalObjs.empty();
        std::size_t carryPath = passPaths_.size(), carryAt = 0;
        bool opensBelow = false;
        for (std::size_t g = NextSlot(words, 0, word); g < passSlots_.size(); g = NextSlot(words, g + 1, word)) {
            const Slot& s = passSlots_[g];
            const PassPath& p = passPaths_[s.path];
            const Slot* path = passSlots_.data() + p.first;
            const std::size_t i = g - p.first;
            GameTile* cell = s.cell;
            if (s.path != carryPath) {
                carryPath = s.path;
                carryAt = 0;
                opensBelow = false;
            }
            // The side move's test first: with its kept answers it is the cheaper of the two.
            GameTile* target = s.side[k];
            const int up = upLinks_[static_cast<std::size_t>(s.sideAt[k])].up;
            if (walls || up == UpLink::kOutside ? !CheckNotBlockState(target, cell, side)
                                                : !KnownSideMoveAllowed(static_cast<std::size_t>(s.sideAt[k])))
                continue;
            for (; carryAt < i; ++carryAt) {
                const Slot& n = path[carryAt];
                const std::uint8_t f = n.cell ? facts_[static_cast<std::size_t>(n.at)] : 0;
                opensBelow = n.cell && ((f & kTakes) || (opensBelow && (f & kHandsOn)));
            }
            if (opensBelow) continue;
            if (const GameBlock* there = target->NormalBlock(); there && !there->IsDropped) continue;
            SideMark(cell, s, k);
            marked = true;
        }
        return marked;
    }
    // Runs inside a run of passes only: what a known cell's byte says is its answer.
    const std::uint8_t* const facts = facts_.data();
    const auto takes = [facts](const GameTile* c, int at) {
        const unsigned f = at >= 0 ? facts[at] : 0u;
        return (f & kKnown) ? (f & kTakes) != 0 : c->IsDroppedAble();
    };
    const auto handsOn = [facts](const GameTile* c, int at) {
        const unsigned f = at >= 0 ? facts[at] : 0u;
        return (f & kKnown) ? (f & kHandsOn) != 0 : c->IsDropAble(EDirection::NONE);
    };
    for (const PassPath& p : passPaths_) {
        const Slot* path = passSlots_.data() + p.first;
        // Without tunnel entrances on the path, a cell's answers below change only when the cell
        // itself is marked, so the walk downstream of step 4 is carried along from cell to cell:
        // `opensBelow` is its answer from the cell before the one looked at.
        bool opensBelow = false;
        for (std::size_t i = 0; i < p.count; ++i) {
            const Slot& s = path[i];
            bool nextTakes = false;
            if (i > 0) {
                const Slot& n = path[i - 1];
                if (n.cell) nextTakes = takes(n.cell, n.at);
                if (p.plain) opensBelow = n.cell && (nextTakes || (opensBelow && handsOn(n.cell, n.at)));
            }
            // Every question below is a plain look at the board, so the cheap ones come first.
            GameTile* cell = s.cell;
            if (!cell || nextTakes || s.exit) continue;
            if (p.plain ? opensBelow : StraightWayOpens(path, i)) continue;
            GameTile* target = s.side[k];
            if (!target || !takes(target, s.sideAt[k])) continue;
            if (!handsOn(cell, s.at) || !CheckNotBlockState(target, cell, side)) continue;
            if (const GameBlock* there = target->NormalBlock(); there && !there->IsDropped) continue;
            SideMark(cell, s, k);
            marked = true;
        }
    }
    return marked;
}

void BoardFalling::SideMark(GameTile* cell, const Slot& s, std::size_t k) {
    cell->SideDropDirection = s.sideWay[k];
    cell->IsSideDrop = true;
    if (GameBlock* b = cell->NormalBlock()) Mark(cell, b);
}

bool BoardFalling::CheckNotBlockState(GameTile* target, GameTile* source, EDirection side) const {
    if (!target || !source || !Takes(target) || target->TileKind() == ETileKind::START) return false;
    GameTile* up = PreviousOf(target);
    if (!up) return true;
    // A board without barricades answers no to every lookup.
    const bool walls = !board_.barricadesHorizontalObjs.empty() || !board_.barricadesVerticalObjs.empty();
    const auto wallOnDrop = [this, walls](const GameTile* c) {
        return walls && board_.CheckBarricade(c->Matrix(), c->DropDirection());
    };
    const auto wallOnSide = [this, side, walls](const GameTile* c) { return walls && board_.CheckBarricade(c->Matrix(), side); };
    if (const GameTile* next = NextOf(source)) {
        if (wallOnSide(source) && wallOnSide(next)) return false;
        if (wallOnDrop(up) && wallOnSide(next)) return false;
    }
    if (up->TileKind() == ETileKind::VOID) return true;
    if (wallOnDrop(source) && wallOnDrop(up)) return false;
    if (wallOnDrop(source) && wallOnSide(source)) return false;
    return NothingComesDown(up);
}

// Steps 6 and 7 of the side move's test, from the cell upstream of the target.
bool BoardFalling::NothingComesDown(GameTile* up) const {
    const int at = inPasses_ && counting_ ? IndexOf(up) : -1;
    return at >= 0 ? KnownNothingComesDown(static_cast<std::size_t>(at)) : WalkUp(up);
}

// The same, while every cell is known: the walk goes by the bytes and the kept links. Its
// answer follows from the bytes and the START cell's pieces, which only a mark changes, so
// it is kept until the next mark or run, for the cell and for every empty cell the walk
// passed on its way (their answer is the same; a walk that meets a kept answer ends there).
bool BoardFalling::KnownNothingComesDown(std::size_t at) const {
    walked_.clear();
    bool answer = true;
    for (std::size_t i = at, steps = 0;; ++steps) {
        if (upRuns_[i] == upRun_) {
            answer = upAnswers_[i] != 0;
            break;
        }
        const UpLink& u = upLinks_[i];
        if (u.start) {
            answer = StartLetsNothingIn(layoutCells_[i]);
            break;
        }
        walked_.push_back(i);
        const std::uint8_t f = facts_[i];
        // HandsOnStraight: a block coming down its own path wins the cell.
        if ((f & kHandsOn) &&
            (u.way == EDirection::NONE ||
             (u.straight >= 0 && TakesNow(facts_[static_cast<std::size_t>(u.straight)]) &&
              !(walls_ && walls_->CheckBarricade(layoutCells_[i]->Matrix(), u.way))))) {
            answer = false;
            break;
        }
        if (f & kNormal) break;
        if (u.up < 0 || steps > board_.tileDictionary.size()) break;
        i = static_cast<std::size_t>(u.up);
    }
    for (const std::size_t i : walked_) {
        upRuns_[i] = upRun_;
        upAnswers_[i] = answer ? 1 : 0;
    }
    return answer;
}

bool BoardFalling::WalkUp(GameTile* up) const {
    // Upstream of the target: a block coming down its own path wins the cell.
    GameTile* cell = up;
    for (std::size_t steps = 0; cell->TileKind() != ETileKind::START; ++steps) {
        if (HandsOnStraight(cell)) return false;
        if (HoldsNormal(cell)) return true;
        GameTile* above = PreviousOf(cell);
        if (!above || steps > board_.tileDictionary.size()) return true;
        cell = above;
    }
    return StartLetsNothingIn(cell);
}

// Step 7: at the START cell.
bool BoardFalling::StartLetsNothingIn(const GameTile* cell) const {
    if (const GameBlock* b = cell->NormalBlock()) {
        if (!b->IsDropAble() || !HandsOn(cell)) return true;
    }
    // Otherwise a new block will come in from the START cell, unless a cover keeps it out.
    for (const auto& h : cell->blocks)
        if (const GameBlock* b = h.get(); b && b->property.depth == EDepth::TOP && !b->property.moveProperty.AnotherDrop)
            return true;
    return false;
}

// CheckNotBlockState(target, source, side) while every cell is known, on a board without
// walls (its steps 3 and 5 then never refuse): the target takes a piece (its bit) and is no
// START cell (which never takes one).
bool BoardFalling::KnownSideMoveAllowed(std::size_t target) const {
    const int up = upLinks_[target].up;
    if (up == UpLink::kNone) return true;
    const auto u = static_cast<std::size_t>(up);
    return upLinks_[u].isVoid || KnownNothingComesDown(u);
}

bool BoardFalling::DropCheck() {
    // A check that marks nothing changes nothing, so its answer holds until the board changes.
    const auto& paths = board_.endToStartTiles;
    const NothingFalls now{BoardRevision::Now(), BoardRevision::DestroyedNow(), paths.size(), paths.data()};
    if (nothingFalls_ && *nothingFalls_ == now) return false;
    nothingFalls_.reset();
    BeginPasses();
    // Every mark needs a cell that takes the piece; without one at the start no pass marks.
    if (takers_ == 0) {
        EndPasses();
        nothingFalls_ = now;
        return false;
    }
    bool any = false;
    const auto sides = [this] {
        if (SidePass(EDirection::LEFT)) return true;
        return SidePass(EDirection::RIGHT);
    };
    any = sides() || any;
    any = StraightPass() || any;
    any = sides() || any;
    EndPasses();
    if (!any) nothingFalls_ = now;
    return any;
}


}  // namespace game
