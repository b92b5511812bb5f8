#pragma once
// The match search of the board: the groups of three or more blocks of one colour that stand
// still in the shown window (the whole board while the start board is built), accepted when a
// run of three or a 2 x 2 square lies in them and no member or neighbour is about to fall.
// Accepted groups go to the block manager's popList.
//
// Nothing on the board changes during a search, so the cells are read once, into a SearchGrid,
// before it starts; every search reads again the cells whose change stamp moved (SearchGrid).
//
// A search on a board where nothing it reads has changed since the last search gives that
// search's answer again at once: the same groups and the same marks. What it reads, and what
// the kept answer is keyed by (Answer):
//   - the board object, the whole-board flag, the window's corner and the board's size;
//   - the cells, their stacks and links, drop paths, tunnels, walls and the pieces' cells, layer,
//     behaviour and fall flags: BoardRevision; destroyed pieces, cells and walls (whose handles
//     then read null): BoardRevision::DestroyedNow;
//   - the pieces' colour, kind, combination mark and move flags: SearchRevision;
//   - the registry in its order and every registered piece's match mark, compared one by one,
//     and the marks of the pieces the last search marked (which may lie outside the registry).

#include <cstdint>
#include <vector>

#include "_GamePlay/_GameBlock/GameBlock.h"
#include "_GamePlay/_Manager/SearchGrid.h"
#include "_Module/Vector2Int.h"
#include "engine/Handle.h"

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
    // HasRunOrSquare answered on the grid's masks: 1 or 0, or -1 when the masks cannot tell
    // (no masks, a block about to fall in the window, a member that is not its cell's block on
    // the grid, or members of different colours).
    int RunOrSquareOnMasks(const std::vector<Member>& group) const;
    bool HasSquare(const std::vector<Member>& group);
    // Marks a block of the group being formed, and keeps it in the answer.
    [[gnu::always_inline]] void Mark(GameBlock* block) {
        block->IsMatchMark = true;
        answer_.marked.push_back(block);
    }

    // The last search's answer and what it was read from.
    struct Answer {
        const TileManager* board = nullptr;
        bool isFirst = false;
        Vector2Int corner{0, 0};
        Vector2Int sections{0, 0};
        std::uint64_t boardRevision = 0;
        std::uint64_t destroyed = 0;
        std::uint64_t searchRevision = 0;
        struct Entry {
            GameBlock* block;
            bool marked;
        };
        std::vector<Entry> registry;  // at the search's start
        std::vector<GameBlock*> marked;  // by the search, in order
        std::vector<std::vector<engine::Handle<GameBlock>>> groups;
        bool found = false;
        bool valid = false;
    };
    // The kept answer holds for the board as it stands now.
    bool AnswerHolds(const TileManager* board, bool isFirst) const;
    void KeepKey(const TileManager* board, bool isFirst);
    bool Replay();

    BlockManager& blocks_;
    // Kept so that a search allocates nothing once warm.
    std::vector<Member> members_;
    std::vector<Member> runStarts_;
    SearchGrid grid_;
    Cell spare_;                                // a cell outside the grid
    const TileManager* searchBoard_ = nullptr;  // during a search only
    bool searchFirst_ = false;
    Answer answer_;
};

}  // namespace game
