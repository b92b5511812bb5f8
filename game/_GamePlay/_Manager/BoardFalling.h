#pragma once
// Gravity and refill of the board: the drop paths from the START cells to the END cells, the
// marking passes and the gravity step, the new pieces on the START cells, and the relics (their
// targets, their spawning on special cells and their leaving at the END cells).

#include "_GamePlay/BlockInfo.h"
#include "_Module/EColor.h"
#include "_Module/EDirection.h"
#include "_Module/EID.h"

namespace game {

class GameBlock;
class GameTile;
class TileManager;

class BoardFalling {
public:
    explicit BoardFalling(TileManager& board) : board_(board) {}

    // Where a cell's block goes by its drop direction: the tunnel exit, else past the ladders.
    GameTile* StraightDestination(GameTile* cell) const;
    // Builds the drop paths once per board, after the blocks are placed.
    void ConnectEndToStartTile();
    bool IsExistEndToStartTile(const GameTile* cell) const;
    // One step downstream / upstream on the (first) path that holds the cell.
    GameTile* GetNextTileOrNull(const GameTile* cell) const;
    GameTile* GetPreviousTileOrNull(const GameTile* cell) const;
    // Marking passes: they set IsDropped on what will fall and answer whether anything was marked.
    bool CheckDrop();
    bool CheckDirectionDrop(EDirection side);
    bool CheckNotBlockState(GameTile* target, GameTile* source, EDirection side) const;
    bool DropCheck();
    // One gravity step: every block that can fall moves at most one cell, nearest the END cells first.
    void Drop();
    bool IsAbleToCreateBlock() const;
    // Takes a new block of the kind onto the START cell; null when the factory has none.
    GameBlock* MakeStartBlock(GameTile* cell, EColor color, EID id, int hp, int etc);
    BlockInfo SpecialTilePick(GameTile* cell, const BlockInfo& plain);
    BlockInfo RelicTilePick(GameTile* cell, const BlockInfo& plain);
    // One refill pass: at most one new piece on each START cell that can take one.
    void CreateBlock();
    void CreateBlockTest();
    // Makes every END cell a relic target when the stage collects relics and marks none.
    void RelicException();
    bool CheckRelicDrop() const;
    void RelicRemove();

private:
    TileManager& board_;
};

}  // namespace game
