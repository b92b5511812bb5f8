#pragma once
// A special waiting to be created: the master block, the kind it becomes, its colour when it
// was queued and the position of its cell. Made only by GameBlock::SetMasterBlock, for a block
// that has a cell.

#include "_Module/EColor.h"
#include "_Module/EID.h"
#include "_Module/Vector2Int.h"
#include "engine/Handle.h"

namespace game {

class GameBlock;

class ItemInfo {
public:
    explicit ItemInfo(GameBlock* master);

    EColor color = EColor::NONE;
    EID ID = EID::NORMAL;
    Vector2Int matrix;
    engine::Handle<GameBlock> block;
};

}  // namespace game
