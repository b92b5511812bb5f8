// The gravity step's walk of BoardFalling: the cells in the order of the step, each passed by
// where DropCell would do nothing, with the places of the cell and of its straight target in
// the layout's list taken once per layout instead of at every visit.
//
// DropCell does something at a place only when the place's cell is asked each time, or hands
// its piece on and either has a side mark or no drop direction, or its straight way leads to a
// cell that is asked each time or takes a piece (or lies outside the list). The walk keeps
// those facts as bits per place, from the passes' bytes (which follow every cell the change
// log names, and every mark), and the side marks from the cells that list themselves when
// marked (SideMarkedCells). It looks only at the places whose bits allow a move, in the step's
// order, each still asked DropCell's own pass-by test. A move can only open places whose cell
// or target it stamped; those are opened as the walk goes on, so every place a walk over all
// of them would not pass by is reached. Opened places the walk has passed stay behind, as
// they would in a walk over every place, which visits each place once.

#include <bit>

#include "_GamePlay/CellChangeLog.h"
#include "_GamePlay/GameTile.h"
#include "_GamePlay/SideMarkedCells.h"
#include "_GamePlay/_Manager/BoardFalling.h"

namespace game {

namespace {
void SetBit(std::vector<std::uint64_t>& bits, std::size_t i, bool on) {
    const std::uint64_t m = std::uint64_t{1} << (i & 63);
    if (on) bits[i >> 6] |= m;
    else bits[i >> 6] &= ~m;
}

// A list per place in the layout's list (`start` has one more entry than there are cells).
void BuildReverse(std::size_t cells, const std::vector<std::pair<int, int>>& pairs, std::vector<int>& start,
                  std::vector<int>& list) {
    start.assign(cells + 1, 0);
    for (const auto& [at, slot] : pairs) ++start[static_cast<std::size_t>(at) + 1];
    for (std::size_t c = 0; c < cells; ++c) start[c + 1] += start[c];
    list.assign(pairs.size(), 0);
    std::vector<int> fill(start.begin(), start.end() - 1);
    for (const auto& [at, slot] : pairs) list[static_cast<std::size_t>(fill[static_cast<std::size_t>(at)]++)] = slot;
}
}  // namespace

void BoardFalling::BuildDropSlots() {
    dropSlots_.clear();
    dropSlots_.reserve(dropOrder_.size());
    std::vector<std::pair<int, int>> selves, targets;
    const std::size_t words = (dropOrder_.size() + 63) / 64;
    stepAlways_.assign(words, 0);
    for (GameTile* cell : dropOrder_) {
        DropSlot slot;
        slot.cell = cell;
        if (const GameTile::FallLinks* l = LinksOf(cell)) {
            slot.at = l->index;
            slot.target = l->straight;
            if (slot.target) slot.targetAt = IndexOf(slot.target);
        }
        const std::size_t k = dropSlots_.size();
        if (slot.at >= 0) selves.emplace_back(slot.at, static_cast<int>(k));
        if (slot.targetAt >= 0) targets.emplace_back(slot.targetAt, static_cast<int>(k));
        if (slot.at < 0 || cell->DropDirection() == EDirection::NONE || (slot.target && slot.targetAt < 0))
            SetBit(stepAlways_, k, true);
        dropSlots_.push_back(slot);
    }
    BuildReverse(layoutCells_.size(), selves, stepSelfStart_, stepSelf_);
    BuildReverse(layoutCells_.size(), targets, stepTargetStart_, stepTarget_);
    selves.insert(selves.end(), targets.begin(), targets.end());
    BuildReverse(layoutCells_.size(), selves, stepOpensStart_, stepOpens_);
    slotsStamp_ = layoutStamp_;
    RecomputeStepBits();
}

void BoardFalling::RecomputeStepBits() {
    const std::size_t words = stepAlways_.size();
    stepAsked_.assign(words, 0);
    stepHands_.assign(words, 0);
    stepTakes_.assign(words, 0);
    for (std::size_t i = 0; i < layoutCells_.size(); ++i) StepFactsSet(i, facts_[i]);
}

// The cell at place i of the list has the byte f now: the bits of the places that look at it.
void BoardFalling::StepFactsSet(std::size_t i, std::uint8_t f) {
    const bool known = (f & kKnown) != 0;
    for (int j = stepSelfStart_[i]; j < stepSelfStart_[i + 1]; ++j) {
        const auto k = static_cast<std::size_t>(stepSelf_[static_cast<std::size_t>(j)]);
        SetBit(stepAsked_, k, !known);
        SetBit(stepHands_, k, known && (f & kHandsOn));
    }
    StepTakesChanged(i, !known || (f & kTakes));
}

// The same after a change from the byte `old`, whose bits the places hold: only what changed.
void BoardFalling::StepFactsChanged(std::size_t i, std::uint8_t old, std::uint8_t f) {
    constexpr std::uint8_t kSelfBits = kKnown | kHandsOn;
    const auto takes = [](std::uint8_t b) { return !(b & kKnown) || (b & kTakes); };
    if ((old & kSelfBits) != (f & kSelfBits)) {
        StepFactsSet(i, f);
        return;
    }
    if (takes(old) != takes(f)) StepTakesChanged(i, takes(f));
}

void BoardFalling::StepTakesChanged(std::size_t i, bool takes) {
    for (int j = stepTargetStart_[i]; j < stepTargetStart_[i + 1]; ++j)
        SetBit(stepTakes_, static_cast<std::size_t>(stepTarget_[static_cast<std::size_t>(j)]), takes);
}

// DropCell's own tests, in its order, with the bytes read as FactsAt reads them: a known cell
// that cannot hand on, or whose straight way (no side mark, a drop direction) leads nowhere or
// to a known cell that cannot take, is passed by. The lists' storage is taken again after every
// DropCell, the one call here that can change the board.
//
// The places hold for the layout they were taken from: should a move make the layout be worked
// out again, the rest of the walk goes through DropCell, which looks each cell up afresh.
void BoardFalling::StepSlots() {
    const std::uint64_t layout = slotsStamp_;
    std::uint64_t* seen = seen_.data();
    std::uint8_t* read = read_.data();
    const auto facts = [&](const GameTile* c, int at) {
        const auto i = static_cast<std::size_t>(at);
        if (seen[i] != c->ChangeStamp()) {
            seen[i] = c->ChangeStamp();
            read[i] = ReadCell(c);
        }
        return read[i];
    };
    const auto passesBy = [&](const DropSlot& slot) {
        if (slot.at < 0) return false;
        const std::uint8_t f = facts(slot.cell, slot.at);
        if (!(f & kKnown)) return false;
        if (!(f & kHandsOn)) return true;
        if (slot.cell->IsSideDrop || slot.cell->DropDirection() == EDirection::NONE) return false;
        if (!slot.target) return true;
        if (slot.targetAt < 0) return false;
        const std::uint8_t tf = facts(slot.target, slot.targetAt);
        return (tf & kKnown) && !(tf & kTakes);
    };
    // The places that may not be passed by as the step starts.
    const std::size_t words = stepAlways_.size();
    stepOpen_.resize(words);
    for (std::size_t w = 0; w < words; ++w) stepOpen_[w] = stepAlways_[w] | stepAsked_[w] | (stepHands_[w] & stepTakes_[w]);
    SideMarkedCells::Visit([this, layout](GameTile* c) {
        if (c->fallLinks.stamp != layout) return;  // off the list: its places are always looked at
        const auto i = static_cast<std::size_t>(c->fallLinks.index);
        for (int j = stepSelfStart_[i]; j < stepSelfStart_[i + 1]; ++j)
            SetBit(stepOpen_, static_cast<std::size_t>(stepSelf_[static_cast<std::size_t>(j)]), true);
    });
    const auto next = [this, words](std::size_t from) {
        std::size_t w = from >> 6;
        if (w >= words) return words << 6;
        std::uint64_t bits = stepOpen_[w] & (~std::uint64_t{0} << (from & 63));
        while (!bits) {
            if (++w >= words) return words << 6;
            bits = stepOpen_[w];
        }
        return (w << 6) + static_cast<std::size_t>(std::countr_zero(bits));
    };
    const DropSlot* const slots = dropSlots_.data();
    const std::size_t count = dropSlots_.size();
    for (std::size_t i = next(0); i < count; i = next(i + 1)) {
        if (passesBy(slots[i])) continue;
        const CellChangeLog::Cursor before = CellChangeLog::Now();
        DropCell(slots[i].cell);
        if (layoutStamp_ != layout) {
            while (++i < count) DropCell(slots[i].cell);
            return;
        }
        seen = seen_.data();
        read = read_.data();
        // What the move stamped may open places further on; when the log cannot tell, every place.
        // (The places whose cell or straight target is a stamped cell.)
        const int* const opensStart = stepOpensStart_.data();
        const int* const opens = stepOpens_.data();
        std::uint64_t* const open = stepOpen_.data();
        const bool told = CellChangeLog::ForEachSince(before, [=](GameTile* c) {
            if (c->fallLinks.stamp != layout) return;
            const auto at = static_cast<std::size_t>(c->fallLinks.index);
            for (int j = opensStart[at]; j < opensStart[at + 1]; ++j) {
                const auto k = static_cast<std::size_t>(opens[j]);
                open[k >> 6] |= std::uint64_t{1} << (k & 63);
            }
        });
        if (!told) std::fill(stepOpen_.begin(), stepOpen_.end(), ~std::uint64_t{0});
    }
}

}  // namespace game
