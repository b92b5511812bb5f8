/*
 * Update polls Check, which searches the TABLET_FLOOR blocks for one inside the tablet's rectangle
 * and calls Clear when there is none. Clear runs once and reports to the board, the base class and
 * the mission.
 */
#include "_GamePlay/_GameBlock/Tablet.h"

#include "_GamePlay/GameTile.h"
#include "_GamePlay/StageManager.h"
#include "_GamePlay/_GameBlock/GameBlock.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "_GamePlay/_Manager/TileManager.h"
#include "engine/GameObject.h"

namespace game {

void Tablet::SetSprite(engine::SpritePtr sprite) {
    if (engine::SpriteRenderer* r = bigObjSprite.get()) r->sprite = std::move(sprite);
}

int Tablet::ValueForArea(int area) {
    switch (area) {
        case 1: return 0;
        case 2: return 1;
        case 4: return 2;
        case 6: return 3;
        case 9: return 4;
        default: return area;
    }
}

void Tablet::Check() {
    if (isCleared_) return;
    const BlockManager* blocks = BlockManager::GetInstance();
    if (!blocks) return;
    for (const GameBlock* sand : blocks->GetBlocksToUseID(EID::TABLET_FLOOR)) {
        const GameTile* cell = sand->Tile();
        if (!cell) continue;
        const Vector2Int m = cell->Matrix();
        // The far edges are exclusive: a 2 x 2 tablet at (2, 3) covers x 2 to 3 and y 3 to 4, so
        // sand at x 4 does not hold it.
        if (m.x >= leftTopPosition.x && m.x < leftTopPosition.x + size.x && m.y >= leftTopPosition.y &&
            m.y < leftTopPosition.y + size.y)
            return;
    }
    Clear();
}

void Tablet::Clear() {
    if (isCleared_) return;
    isCleared_ = true;
    TileManager* board = TileManager::GetInstance();
    if (board) board->TabletClear(this);
    BigObject::Clear();
    // A 2 x 3 tablet has area 6 and passes 3. BigClear follows last, after the object has been
    // handed to the mission.
    if (StageManager* stage = StageManager::GetInstance())
        stage->CollectMission(EID::TABLET, EColor::NONE, gameObject(), ValueForArea(size.x * size.y));
    if (board) board->BigClear(this);
}

}  // namespace game
