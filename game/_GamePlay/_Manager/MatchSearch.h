#pragma once
// The match search of the board: the groups of three or more blocks of one colour that stand
// still in the shown window (the whole board while the start board is built), accepted when a
// run of three or a 2 x 2 square lies in them and no member or neighbour is about to fall.
// Accepted groups go to the block manager's popList.
//
// Nothing on the board changes during a search, so the cells are read once, into a SearchGrid,
// before it starts; the grid is read afresh for every search (its block pointers go stale).

#include <vector>

#include "_GamePlay/_Manager/SearchGrid.h"

namespace game {

class BlockManager;
class GameBlock;
class TileManager;

class MatchSearch {
public:
    explicit MatchSearch(BlockManager& blocks) : blocks_(blocks) {}

    // isFirst: the start board is being built, so the whole board counts, not only the window.
    bool PopCheck(bool isFirst);
    // Keeps the group in popList when it holds a run or a square; a search of its own.
    bool NormalPopCheck(const std::vector<GameBlock*>& group, bool isFirst);
    // The group holds a 2 x 2 square of its members.
    static bool FishCheck(const std::vector<GameBlock*>& group);

private:
    using Cell = SearchGrid::Cell;
    // A member of the group being looked at: its cell and that cell's grid entry (-1 outside).
    struct Member {
        GameBlock* block;
        GameTile* cell;
        int entry;
    };
    void BeginSearch(bool isFirst);
    void EndSearch();
    Member MemberOf(GameBlock* block, int hint) const;
    // The facts of a cell: the grid's entry, or asked of the cell itself outside the grid
    // (such an answer lasts until the next question).
    Cell& Probe(GameTile* cell, int entry);
    // The cell along d of `from` (grid entry `at`, -1 outside) when it is usable; `at` becomes
    // its entry. Outside the window (unless the whole board counts) no cell is usable.
    Cell* UsableAlong(int& at, const GameTile* from, EDirection d);
    Cell* UsableOffGrid(int& at, const GameTile* from, EDirection d);
    // The cell along d of `from`, whatever it is; null when there is none.
    Cell* Along(int at, const GameTile* from, EDirection d);
    bool WillFall(GameBlock* block, Cell& at);
    bool HasRunOrSquare(const std::vector<Member>& group);
    bool HasSquare(const std::vector<Member>& group);

    BlockManager& blocks_;
    // Kept so that a search allocates nothing once warm.
    std::vector<Member> members_;
    std::vector<Member> runStarts_;
    SearchGrid grid_;
    Cell spare_;                                // a cell outside the grid
    const TileManager* searchBoard_ = nullptr;  // during a search only
    bool searchFirst_ = false;
};

}  // namespace game
