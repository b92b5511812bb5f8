#pragma once
// One candidate of the shape analysis of a matched group, and after the selection one result:
// the special it makes (NONE for a plain pop), the block that becomes it and the blocks it
// consumes, in the order they were collected.

#include <vector>

#include "_Module/EItem.h"
#include "engine/Handle.h"

namespace game {

class GameBlock;

struct ItemBlockList {
    EItem eItem = EItem::NONE;
    engine::Handle<GameBlock> masterBlock;  // none for a group of exactly three
    std::vector<engine::Handle<GameBlock>> removeBlocks;
};

}  // namespace game
