#pragma once
// The drop check, the gravity step, the end-of-step fall marks and the relics' end of a fall as they stood before they kept the board's shape
// between calls: every neighbour, path step and tunnel is looked up when asked, and each run
// of passes learns the cells' two fall answers afresh. Kept for the tests only, as what the
// game's BoardFalling must do on any board (see BoardFallingTest).

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "_Module/EDirection.h"

namespace game {
class BlockManager;
class GameBlock;
class GameTile;
class TileManager;
}  // namespace game

namespace fallref {

class ReferenceFalling {
public:
    explicit ReferenceFalling(game::TileManager& board) : board_(board) {}
    bool DropCheck();
    void Drop();
    // BlockManager::EndDrop: every registered block's fall mark afresh, in registry order.
    static void EndDrop(game::BlockManager& blocks);
    // The relics' end of a fall: a walk over every cell for the relics resting on targets.
    bool CheckRelicDrop() const;
    void RelicRemove();

private:
    struct Facts {
        bool handsOn = false;
        bool takes = false;
    };
    struct PassPath {
        std::size_t first = 0;
        std::size_t count = 0;
        bool plain = true;
    };
    game::GameTile* StraightDestination(game::GameTile* cell) const;
    void BeginPasses();
    bool Known(const game::GameTile* cell) const { return inPasses_ && facts_.count(cell) > 0; }
    bool HandsOn(const game::GameTile* cell) const;
    bool Takes(const game::GameTile* cell) const;
    bool HandsOnStraight(const game::GameTile* cell) const;
    void Mark(game::GameTile* cell, game::GameBlock* block);
    bool StraightPass();
    bool SidePass(game::EDirection side);
    bool StraightWayOpens(game::GameTile* const* path, std::size_t i) const;
    bool CheckNotBlockState(game::GameTile* target, game::GameTile* source, game::EDirection side) const;
    static void DropCell(game::GameTile* cell);

    game::TileManager& board_;
    bool inPasses_ = false;
    const game::TileManager* walls_ = nullptr;
    std::unordered_map<const game::GameTile*, Facts> facts_;
    std::vector<game::GameTile*> passCells_;
    std::vector<PassPath> passPaths_;
};

}  // namespace fallref
