#pragma once
// The groups the match search found and that pop next (the block manager's popList): a list of
// groups, each the handles of its blocks in the order the search took them. It reads like the
// list of lists it was. Emptying it keeps each group's room, so that the next search's groups
// are written into room already made instead of new memory.

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/Handle.h"

namespace game {

class GameBlock;

class PopList {
public:
    using Group = std::vector<engine::Handle<GameBlock>>;

    // --- reading
    const Group* begin() const { return groups_.data(); }
    const Group* end() const { return groups_.data() + count_; }
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    const Group& operator[](std::size_t i) const { return groups_[i]; }

    // --- writing
    // A new empty group at the end, in the room of a group kept from before when there is one.
    Group& emplace_back() {
        if (count_ == groups_.size()) groups_.emplace_back();
        Group& g = groups_[count_++];
        g.clear();
        return g;
    }
    void push_back(Group group) { emplace_back() = std::move(group); }
    // Lets go of every handle; the groups' room stays.
    void clear() {
        for (std::size_t i = 0; i < count_; ++i) groups_[i].clear();
        count_ = 0;
    }

private:
    std::vector<Group> groups_;  // the first count_ are the list; the rest is kept room
    std::size_t count_ = 0;
};

}  // namespace game
