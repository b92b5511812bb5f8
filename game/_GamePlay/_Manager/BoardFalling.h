#pragma once
// Gravity and refill of the board: the drop paths from the START cells to the END cells, the
// marking passes and the gravity step, the new pieces on the START cells, and the relics (their
// targets, their spawning on special cells and their leaving at the END cells).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "_GamePlay/BlockInfo.h"
#include "_GamePlay/GameTile.h"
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
    // The cell's first place on the paths (nullptr: on none). The places are rebuilt when the
    // path list is not the one they were taken from.
    const GameTile::PathPlace* PlaceOf(const GameTile* cell) const;
    void IndexPaths() const;
    // A run of marking passes over the board's picture (see BoardFalling.cpp).
    void BeginPasses();
    void EndPasses();
    bool Known(const GameTile* cell) const;
    bool HandsOn(const GameTile* cell) const;          // IsDropAble(NONE)
    bool Takes(const GameTile* cell) const;            // IsDroppedAble()
    bool HandsOnStraight(const GameTile* cell) const;  // IsDropAble(own drop direction)
    void Mark(GameTile* cell, GameBlock* block);
    bool StraightPass();
    bool SidePass(EDirection side);
    // Whether a side drop from path[i] waits for the straight way to open further down: the
    // walk downstream of step 4 of the side pass.
    bool StraightWayOpens(GameTile* const* path, std::size_t i) const;

    TileManager& board_;
    // When the last drop check found nothing to fall: the board's change counts and the path
    // list it looked at. Reused while none of them has moved.
    struct NothingFalls {
        std::uint64_t revision = 0;
        long destroys = 0;
        std::size_t pathCount = 0;
        const void* pathData = nullptr;
        bool operator==(const NothingFalls&) const = default;
    };
    std::optional<NothingFalls> nothingFalls_;
    // The run of passes under way: the stamp of the answers it keeps on the cells, the board
    // its barricades come from, and the paths as plain pointers (a destroy only takes effect
    // at the end of the frame). Kept between runs.
    bool inPasses_ = false;
    std::uint64_t factsStamp_ = 0;
    const TileManager* walls_ = nullptr;
    struct PassPath {
        std::size_t first = 0;
        std::size_t count = 0;
        bool plain = true;  // no tunnel entrance on it
    };
    std::vector<GameTile*> passCells_;
    std::vector<PassPath> passPaths_;
    // The gravity step's lists of cells, kept between steps.
    std::vector<GameTile*> frontierScratch_;
    std::vector<GameTile*> waveScratch_;
    // What the places were taken from: the path list's size and storage, and a stamp that
    // changes with every rebuild.
    mutable unsigned placeStamp_ = 0;
    mutable std::size_t indexedCount_ = 0;
    mutable const void* indexedData_ = nullptr;
    mutable bool indexed_ = false;
};

}  // namespace game
