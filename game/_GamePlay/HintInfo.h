#pragma once
// One suggested move: the block to drag and its direction, the block that makes room, the
// special or combination it predicts and the blocks to highlight.

#include <vector>

#include "_Module/ECombine.h"
#include "_Module/EDirection.h"
#include "_Module/EItem.h"
#include "engine/Handle.h"

namespace game {

class GameBlock;

struct HintInfo {
    EItem eItem = EItem::NONE;
    ECombine combine = ECombine::NONE;
    engine::Handle<GameBlock> centerBlock;
    EDirection centerBlockDirection = EDirection::NONE;
    engine::Handle<GameBlock> moveBlock;
    EDirection moveBlockDirection = EDirection::NONE;
    std::vector<engine::Handle<GameBlock>> blocks;
    int score = 0;  // ranking value of the search
};

}  // namespace game
