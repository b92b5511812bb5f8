#pragma once
// The registry of a board's live blocks, in the order they joined. It reads like the list of
// handles it holds; it is written only through Add, Remove and Clear, and each of them counts
// as a change (Changes), so that what is worked out from the registry can be kept while the
// count stands.
//
// Pointers gives the same list as plain pointers (null where a handle reads null), kept while
// neither the registry nor the count of destroyed board objects (BoardRevision::DestroyedNow)
// has moved: a block's handle reads null only once the block is destroyed, and every destroyed
// block moves that count.
//
// Each entry also carries a number a reader may keep with it (Hints): the match search keeps
// there the grid entry it last found the block at, and checks it before it trusts it. A new
// entry's number is -1; an entry's number moves with it when an entry before it is removed.

#include <cstdint>
#include <vector>

#include "engine/Handle.h"

namespace game {

class GameBlock;

class BlockRegistry {
public:
    using List = std::vector<engine::Handle<GameBlock>>;

    // --- reading
    List::const_iterator begin() const { return list_.begin(); }
    List::const_iterator end() const { return list_.end(); }
    std::size_t size() const { return list_.size(); }
    bool empty() const { return list_.empty(); }
    const engine::Handle<GameBlock>& operator[](std::size_t i) const { return list_[i]; }
    const engine::Handle<GameBlock>& front() const { return list_.front(); }
    const engine::Handle<GameBlock>& back() const { return list_.back(); }
    operator const List&() const { return list_; }  // NOLINT: implicit, like the plain list

    // --- writing
    void Add(GameBlock* block);
    // Takes the first entry of the block out; nothing when it has none.
    void Remove(const GameBlock* block);
    void Clear();
    // Moves with every Add, Remove and Clear.
    std::uint64_t Changes() const { return changes_; }

    const std::vector<GameBlock*>& Pointers() const;
    // One number per entry, in the registry's order (see above).
    std::int32_t* Hints() const { return hints_.data(); }

private:
    List list_;
    mutable std::vector<std::int32_t> hints_;  // as long as list_
    std::uint64_t changes_ = 0;
    // Pointers, and the change count and destroyed count they were read at.
    mutable std::vector<GameBlock*> pointers_;
    mutable std::uint64_t pointersAt_ = ~std::uint64_t{0};
    mutable std::uint64_t destroyedAt_ = ~std::uint64_t{0};
};

}  // namespace game
