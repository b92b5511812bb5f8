/*
 * Lets a faction piece take hits and later break on command, while keeping its hold on
 * FactionCount balanced. ActiveAbility sets destroying_ and starts the animation; EndDestroyAnim,
 * Clear or OnDestroy then gives the hold back, whichever comes first. The flag marks that a hold
 * is still owed, so each of them resets it.
 */
#include "_GamePlay/_GameBlock/ObstacleFaction.h"

#include <algorithm>

#include "_GamePlay/GameTile.h"
#include "_GamePlay/_Manager/AnimationManager.h"

namespace game {

void ObstacleFaction::Init() {
    GameBlock::Init();
    destroying_ = false;
    if (mainRenderer) blockRenderer = mainRenderer;
}

void ObstacleFaction::Setting(EColor color_, EID id_, int hp_, int etc_) {
    // Group numbers above the last are folded into it: an etc_ of 5 is stored as 2.
    GameBlock::Setting(color_, id_, hp_, std::min(etc_, kLastGroup));
    SetAnimInteger("ETCValue", etc_);
    SetAnimInteger("HPValue", hp_);
}

void ObstacleFaction::SidePop(EColor sideColor, EDirection direction) {
    ObstacleBlock::SidePop(sideColor, direction);
    SetAnimTrigger("Damage");
}

void ObstacleFaction::BombPop() {
    // One blast per mark: further calls do nothing while IsBombed is set.
    if (IsBombed) return;
    IsBombed = true;
    if (OnDamagedCell()) return;
    // Damages the piece directly instead of through the base BombPop, which would take it off the
    // board at 0 on its own and not with its group.
    Attacked(1, true);
    SetAnimTrigger("Damage");
}

void ObstacleFaction::ActiveAbility() {
    if (destroying_) return;
    destroying_ = true;
    // The bare this is enough here, since PlayOrFinish checks a handle to the block before a
    // delayed call.
    PlayOrFinish("Destroy", [this] { EndDestroyAnim(); });
}

void ObstacleFaction::EndDestroyAnim() {
    if (!destroying_) return;  // one end per break
    // Reset before Clear is called below; otherwise Clear would see a break in progress and lower
    // the count a second time.
    destroying_ = false;
    if (GameTile* cell = Tile()) cell->RemoveBlock(this);
    --AnimationManager::FactionCount;
    Remove();
    Clear();
}

void ObstacleFaction::Clear() {
    // Taken off the board while breaking: its end will not come, so give back its hold.
    if (destroying_) {
        destroying_ = false;
        --AnimationManager::FactionCount;
    }
    ObstacleBlock::Clear();
}

void ObstacleFaction::OnDestroy() {
    GameBlock::OnDestroy();
    // After a normal end or a Clear the flag is already down, so a later destruction gives nothing
    // back twice.
    if (!destroying_) return;
    destroying_ = false;
    AnimationManager::Lower(AnimationManager::FactionCount);
}

void ObstacleFaction::OnEvent(const std::string& event, const std::string&) {
    if (event == "EndDestroyAnim") EndDestroyAnim();
}

}  // namespace game
