#pragma once
// The board searches as they stood before they read the board through SearchGrid: each cell
// question goes to the cell itself, its answer kept for the rest of that search in a cache by
// cell position (searchCells_). Kept for the tests only, as the answer the game's searches must
// give on any board (see SearchGridTest).

#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

#include <cstdint>

namespace game {
class BlockManager;
class GameBlock;
class GameTile;
class HintInfo;
class TileManager;
}  // namespace game

namespace searchref {

class ReferenceMatchSearch {
public:
    explicit ReferenceMatchSearch(game::BlockManager& blocks) : blocks_(blocks) {}

    // isFirst: the start board is being built, so the whole board counts, not only the window.
    // The pieces' own marks are read, never written: the search's marks are its own (Marked),
    // so that it leaves nothing behind that a kept answer keys on.
    bool PopCheck(bool isFirst);
    // The piece was marked when the last search ended.
    bool Marked(const game::GameBlock* block) const;
    // Keeps the group in popList when it holds a run or a square; also outside a search.
    bool NormalPopCheck(const std::vector<game::GameBlock*>& group, bool isFirst);
    // The group holds a 2 x 2 square of its members.
    static bool FishCheck(const std::vector<game::GameBlock*>& group);

private:
    // What one search learns about a cell.
    struct SearchCell {
        std::uint32_t stamp = 0;
        bool usable = false;
        bool popAble = false;        // usable may also ask for the window
        bool handsOn = false;        // the cell can hand its normal block on now
        std::int8_t willFall = -1;   // of the normal block; -1 not asked yet
        game::GameBlock* normal = nullptr;
    };
    void BeginSearch(bool isFirst);
    SearchCell& Probe(game::GameTile* cell);
    SearchCell& Learn(SearchCell& entry, game::GameTile* cell, std::uint32_t stamp);
    bool WillFall(game::GameBlock* block, game::GameTile* cell);
    bool HasRunOrSquare(const std::vector<game::GameBlock*>& group);
    bool HasSquare(const std::vector<game::GameBlock*>& group);

    bool IsMarked(const game::GameBlock* block) const;
    void Mark(const game::GameBlock* block) { marked_.insert(block); }

    game::BlockManager& blocks_;
    std::unordered_set<const game::GameBlock*> marked_;  // by the last search
    // Kept so that a search allocates nothing once warm.
    std::vector<game::GameBlock*> groupScratch_;
    std::vector<std::pair<game::GameBlock*, game::GameTile*>> runStarts_;
    std::vector<SearchCell> searchCells_;  // by cell position, row by row
    SearchCell searchSpare_;               // a cell outside the board's grid
    const game::TileManager* searchBoard_ = nullptr;  // during a search only
    int searchColumns_ = 0;
    std::uint32_t searchStamp_ = 0;
    bool searchFirst_ = false;
    bool inSearch_ = false;
};

// The hint search; null when the board has no move.
std::shared_ptr<game::HintInfo> ReferenceHintCheck(const game::BlockManager& blocks, const game::TileManager* board);

// A pattern candidate the hint search's walk makes for a block and a direction.
struct ReferenceCandidate {
    const game::GameBlock* centre = nullptr;
    int direction = 0;  // EDirection
    int item = 0;       // EItem: the special it makes, NONE for a plain match
    int score = 0;      // a plain match's score
};
// Every pattern candidate the walk makes, for every usable block of the registry and every
// direction, whether or not the answer would keep it.
std::vector<ReferenceCandidate> ReferencePatternCandidates(const game::BlockManager& blocks,
                                                           const game::TileManager* board);

}  // namespace searchref
