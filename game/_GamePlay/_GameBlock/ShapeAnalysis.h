#pragma once
// What one matched group becomes: every shape the group holds is listed as a candidate (a
// line bomb, rhombus, fish or colour bomb, or a plain pop of three), then the best candidates
// that share no block are kept, colour bombs first, plain pops last. Blocks that no kept
// candidate consumes stay on the board.
//
// The analysis reads the board and changes nothing; it lives within one call, so it works on
// plain pointers and hands Handles out only in its result.

#include <utility>
#include <vector>

#include "_GamePlay/ItemBlockList.h"
#include "_Module/EColor.h"
#include "_Module/EDirection.h"
#include "_Module/EItem.h"

namespace game {

class GameBlock;
class GameTile;
class TileManager;

class ShapeAnalysis {
public:
    // group: the blocks of one match group in the order the match finder collected them.
    explicit ShapeAnalysis(const std::vector<GameBlock*>& group);

    // The kept candidates in acceptance order.
    std::vector<ItemBlockList> Run();

private:
    struct Candidate {
        EItem item = EItem::NONE;
        GameBlock* master = nullptr;
        std::vector<GameBlock*> blocks;
    };

    bool InGroup(const GameBlock* block) const;
    bool InWindow(const GameTile* cell) const;
    static bool AboutToFall(const GameBlock* block);
    // The cell is in the window and pop-able and its NORMAL-layer block is a settled member of
    // the group's colour.
    bool Counts(const GameTile* cell) const;
    bool Judge(const GameTile* cell) const;  // Counts for a cell not judged yet in this run
    // 1 + the counting cells in a row along d, or 0 when the first neighbour does not count.
    int RunOf(const GameBlock* block, EDirection d) const;
    // Appends the blocks of up to k counting cells in a row along d from the block's cell.
    void AppendNext(std::vector<GameBlock*>& out, const GameBlock* block, EDirection d, int k) const;
    GameBlock* NextAlong(const GameBlock* block, EDirection d) const;
    // The block itself, unless its cell is jailed: then the group's first free NORMAL or
    // CHAMELEON block (or still the block itself when there is none).
    GameBlock* JailFreeMaster(GameBlock* block) const;
    void Add(EItem item, GameBlock* master, std::vector<GameBlock*> blocks);

    void FourBlocks();
    void FiveOrMore(GameBlock* block);
    bool Plus(GameBlock* block);
    // False when the block is the corner of no square.
    bool Square(GameBlock* block);
    std::vector<ItemBlockList> Select();

    const std::vector<GameBlock*>& group_;
    const TileManager* board_ = nullptr;
    EColor colour_ = EColor::NONE;
    std::vector<Candidate> candidates_;
    mutable std::vector<std::pair<const GameTile*, bool>> counted_;  // Counts' answers in this run
    std::vector<GameBlock*> scratch_;  // the shape being tried
};

}  // namespace game
