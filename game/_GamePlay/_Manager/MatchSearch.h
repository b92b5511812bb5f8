#pragma once
// The match search of the board: the groups of three or more blocks of one colour that stand
// still in the shown window (the whole board while the start board is built), accepted when a
// run of three or a 2 x 2 square lies in them and no member or neighbour is about to fall.
// Accepted groups go to the block manager's popList.
//
// Nothing on the board changes during a search, so each cell is asked once; entries of older
// searches are told apart by their stamp and never read (their block pointers may be stale).

#include <cstdint>
#include <utility>
#include <vector>

namespace game {

class BlockManager;
class GameBlock;
class GameTile;
class TileManager;

class MatchSearch {
public:
    explicit MatchSearch(BlockManager& blocks) : blocks_(blocks) {}

    // isFirst: the start board is being built, so the whole board counts, not only the window.
    bool PopCheck(bool isFirst);
    // Keeps the group in popList when it holds a run or a square; also outside a search.
    bool NormalPopCheck(const std::vector<GameBlock*>& group, bool isFirst);
    // The group holds a 2 x 2 square of its members.
    static bool FishCheck(const std::vector<GameBlock*>& group);

private:
    // What one search learns about a cell.
    struct SearchCell {
        std::uint32_t stamp = 0;
        bool usable = false;
        bool popAble = false;        // usable may also ask for the window
        bool handsOn = false;        // the cell can hand its normal block on now
        std::int8_t willFall = -1;   // of the normal block; -1 not asked yet
        GameBlock* normal = nullptr;
    };
    void BeginSearch(bool isFirst);
    SearchCell& Probe(GameTile* cell);
    SearchCell& Learn(SearchCell& entry, GameTile* cell, std::uint32_t stamp);
    bool WillFall(GameBlock* block, GameTile* cell);
    bool HasRunOrSquare(const std::vector<GameBlock*>& group);
    bool HasSquare(const std::vector<GameBlock*>& group);

    BlockManager& blocks_;
    // Kept so that a search allocates nothing once warm.
    std::vector<GameBlock*> groupScratch_;
    std::vector<std::pair<GameBlock*, GameTile*>> runStarts_;
    std::vector<SearchCell> searchCells_;  // by cell position, row by row
    SearchCell searchSpare_;               // a cell outside the board's grid
    const TileManager* searchBoard_ = nullptr;  // during a search only
    int searchColumns_ = 0;
    std::uint32_t searchStamp_ = 0;
    bool searchFirst_ = false;
    bool inSearch_ = false;
};

}  // namespace game
