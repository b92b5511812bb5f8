/*
 * Keeps the block handles and their hint numbers in step, entry for entry, and counts each write
 * so that the plain-pointer copy is rebuilt only when something may have changed.
 */
#include "_GamePlay/_Manager/BlockRegistry.h"

#include <algorithm>

#include "_GamePlay/BoardRevision.h"
#include "_GamePlay/_GameBlock/GameBlock.h"

namespace game {

void BlockRegistry::Add(GameBlock* block) {
    list_.emplace_back(block);
    hints_.push_back(-1);
    ++changes_;
}

void BlockRegistry::Remove(const GameBlock* block) {
    auto it = std::find_if(list_.begin(), list_.end(), [block](const auto& h) { return h.get() == block; });
    if (it == list_.end()) return;
    // Goes first because the index comes from the iterator, which erasing from list_ invalidates.
    hints_.erase(hints_.begin() + (it - list_.begin()));
    list_.erase(it);
    ++changes_;
}

void BlockRegistry::Clear() {
    list_.clear();
    hints_.clear();
    ++changes_;
}

const std::vector<GameBlock*>& BlockRegistry::Pointers() const {
    const std::uint64_t destroyed = BoardRevision::DestroyedNow();
    if (pointersAt_ == changes_ && destroyedAt_ == destroyed) return pointers_;
    pointers_.clear();
    // Null entries are kept, so an index here matches the same entry in list_ and hints_.
    for (const auto& h : list_) pointers_.push_back(h.get());
    pointersAt_ = changes_;
    destroyedAt_ = destroyed;
    return pointers_;
}

}  // namespace game
