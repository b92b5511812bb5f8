#pragma once
// The hint search: the best swap that fires a combination or completes a match in the shown
// window. A combination of two specials comes first (the strongest), then the match patterns
// in the order colour bomb, rhombus, X, vertical, horizontal, fish, then a colour bomb with a
// plain block, then any plain match of three. Reads the board only: the candidates through a
// SearchGrid of the shown window, the score of a plain match also from the cells beside it.

#include <memory>

#include "_GamePlay/_Manager/HintMasks.h"
#include "_GamePlay/_Manager/SearchGrid.h"

namespace game {

class BlockManager;
class HintInfo;
class TileManager;

class HintSearch {
public:
    // Null when the board has no move, and always null without a board (no cell to search).
    std::shared_ptr<HintInfo> Find(const BlockManager& blocks, const TileManager* board);

private:
    // Read by every search (again only where a cell changed); kept so that the shuffle's many
    // searches allocate none.
    SearchGrid grid_;
    // Worked out again by every search from the grid; kept for its memory alone.
    HintMasks masks_;
};

}  // namespace game
