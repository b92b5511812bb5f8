#pragma once
// The pieces whose per-turn marks (IsBombed, isMasterBlock) were raised and that no look has
// found clear since. Every live piece with a mark up is listed, so when none of the listed ones
// has a mark up, no piece has: clearing the registry's marks would write nothing (see
// BlockManager::EndBombStep).

#include <vector>

#include "engine/Handle.h"

namespace game {

class GameBlock;

class MarkedBlocks {
public:
    // A mark of the piece was raised (RaisedMark calls this).
    static void Note(GameBlock* block);
    // Forgets the pieces that are gone or whose marks are all down; answers whether any piece
    // is left with a mark up.
    static bool AnyUp();
    static std::size_t Size() { return list_.size(); }

private:
    static inline std::vector<engine::Handle<GameBlock>> list_;
};

}  // namespace game
