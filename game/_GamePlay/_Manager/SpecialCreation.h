#pragma once
// What the found matches become: every group of the block manager's popList pops, or makes a
// special on its master block (a swapped plain block takes that part when it is in the group);
// the specials wait in itemList, one per cell, until CreateSpecialBlock turns them out.

namespace game {

class BlockManager;
class ItemInfo;

class SpecialCreation {
public:
    explicit SpecialCreation(BlockManager& blocks) : blocks_(blocks) {}

    // Carries out what every group of popList becomes; empties popList.
    void Pop();
    // The first special queued for a cell wins.
    void AddCreateItem(const ItemInfo& info);
    // Turns every queued master into its special; empties itemList.
    void CreateSpecialBlock();
    void SetNotMasterBlock();

private:
    BlockManager& blocks_;
};

}  // namespace game
