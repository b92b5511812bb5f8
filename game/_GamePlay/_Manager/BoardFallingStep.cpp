// The gravity step's walk of BoardFalling: the cells in the order of the step, each passed by
// where DropCell would do nothing, with the places of the cell and of its straight target in
// the layout's list taken once per layout instead of at every visit.

#include "_GamePlay/GameTile.h"
#include "_GamePlay/_Manager/BoardFalling.h"

namespace game {

void BoardFalling::BuildDropSlots() {
    dropSlots_.clear();
    dropSlots_.reserve(dropOrder_.size());
    for (GameTile* cell : dropOrder_) {
        DropSlot slot;
        slot.cell = cell;
        if (const GameTile::FallLinks* l = LinksOf(cell)) {
            slot.at = l->index;
            slot.target = l->straight;
            if (slot.target) slot.targetAt = IndexOf(slot.target);
        }
        dropSlots_.push_back(slot);
    }
    slotsStamp_ = layoutStamp_;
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
    const DropSlot* const slots = dropSlots_.data();
    const std::size_t count = dropSlots_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (passesBy(slots[i])) continue;
        DropCell(slots[i].cell);
        if (layoutStamp_ != layout) {
            while (++i < count) DropCell(slots[i].cell);
            return;
        }
        seen = seen_.data();
        read = read_.data();
    }
}

}  // namespace game
