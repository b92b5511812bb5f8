/*
 * Holds a piece at most once by means of its marksListed_ flag: Note sets it, and AnyUp clears it
 * when it drops a piece whose marks are down, so that a later mark can list the piece again.
 */
#include "_GamePlay/_GameBlock/MarkedBlocks.h"

#include "_GamePlay/_GameBlock/GameBlock.h"

namespace game {

void MarkedBlocks::Note(GameBlock* block) {
    if (!block || block->marksListed_) return;
    block->marksListed_ = true;
    list_.emplace_back(block);
}

bool MarkedBlocks::AnyUp() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list_.size(); ++i) {
        GameBlock* b = list_[i].get();
        if (!b) continue;
        if (!b->IsBombed && !b->isMasterBlock) {
            b->marksListed_ = false;
            continue;
        }
        if (kept != i) list_[kept] = std::move(list_[i]);
        ++kept;
    }
    list_.resize(kept);
    return kept > 0;
}

}  // namespace game
