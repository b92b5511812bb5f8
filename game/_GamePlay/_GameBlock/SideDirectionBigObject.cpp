/*
 * Hits are turned into offsets from the stored top left cell and compared with each part's Matrix.
 * Every hit not stopped by isQueued_ ends in Damaged, which calls Clear when no part is active,
 * and Clear hands the object to the BlockManager.
 */
#include "_GamePlay/_GameBlock/SideDirectionBigObject.h"

#include "_GamePlay/_Manager/BlockManager.h"

namespace game {

void SideDirectionBigObject::Setting(EColor color, Vector2Int leftTop, Vector2Int size_) {
    BigObject::Setting(color, leftTop, size_);
    ID = EID::BIG_SIDE_DIRECTION;
    leftTopPosition = leftTop;
}

void SideDirectionBigObject::SidePop(EColor, EDirection direction, Vector2Int cell) {
    if (isQueued_) return;
    // With the top left at (3, 5), a hit on (4, 5) gives the offset (1, 0).
    const Vector2Int offset{cell.x - leftTopPosition.x, cell.y - leftTopPosition.y};
    for (BigObjectSub* part : ActiveParts()) {
        // Cell and direction must both match; a hit that fits no part removes nothing.
        if (part->Matrix == offset && part->Direction == direction) {
            part->SetActive(false);
            break;
        }
    }
    Damaged();
}

void SideDirectionBigObject::BombPop(Vector2Int cell) {
    if (isQueued_) return;
    const Vector2Int offset{cell.x - leftTopPosition.x, cell.y - leftTopPosition.y};
    for (BigObjectSub* part : ActiveParts())
        if (part->Matrix == offset) part->SetActive(false);
    Damaged();
}

void SideDirectionBigObject::Damaged() {
    if (ActiveParts().empty()) Clear();
}

void SideDirectionBigObject::Clear() {
    // Queued once: later hits on an emptied object must not fire it again.
    if (isQueued_) return;
    isQueued_ = true;
    if (BlockManager* blocks = BlockManager::GetInstance()) blocks->AddRainbowBox(this);
}

}  // namespace game
