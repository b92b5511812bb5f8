#pragma once
// One suggested swap: the block to drag and its direction, the block that makes room, what the
// swap is predicted to fire or create, and the blocks to highlight.

#include <vector>

#include "_Module/ECombine.h"
#include "_Module/EDirection.h"
#include "_Module/EItem.h"
#include "engine/Handle.h"

namespace game {

class GameBlock;

class HintInfo {
public:
    // The special a pattern swap creates (NONE for a plain match); 0 for a combination.
    EItem eItem = static_cast<EItem>(0);
    // The combination a pair swap fires; NONE for a pattern.
    ECombine combine = ECombine::NONE;
    // The block that makes room and the way it moves.
    engine::Handle<GameBlock> centerBlock;
    EDirection centerBlockDirection = static_cast<EDirection>(0);
    // The block the player drags and the way to drag it (the reverse of centerBlockDirection).
    engine::Handle<GameBlock> moveBlock;
    EDirection moveBlockDirection = static_cast<EDirection>(0);
    // A combination: the pair, centerBlock first. A pattern: the blocks that will match, the
    // moved block included and centerBlock not.
    std::vector<engine::Handle<GameBlock>> blocks;
};

}  // namespace game
