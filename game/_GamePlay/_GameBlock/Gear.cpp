/*
 * Keeps the ring list in turning order. Each change of isClockwise also reverses the list, so
 * Moving can pass the cells on in list order without looking at the direction. Setting links gear
 * and core to each other, and a press on the core comes back as ChangeDirection.
 */
#include "_GamePlay/_GameBlock/Gear.h"

#include <algorithm>

#include "_GamePlay/GameTile.h"
#include "_GamePlay/RailUnion.h"
#include "_GamePlay/_GameBlock/GearCore.h"

namespace game {

void Gear::Setting(GearCore* core_, bool isClockwise_) {
    // Reverses only on a real change: cells A, B, C become C, B, A when true turns to false, and a
    // second call with false leaves them so. The ring must already be in the list, since AddTiles
    // stores its cells without looking at the flag.
    if (isClockwise_ != isClockwise) std::reverse(tiles.begin(), tiles.end());
    isClockwise = isClockwise_;
    core = core_;
    if (core_) {
        directionSprite = core_->Renderer();
        core_->SettingGear(this);
    }
    ApplyGear();
}

void Gear::ApplyGear() {
    if (engine::SpriteRenderer* r = directionSprite.get()) r->sprite = isClockwise ? clockwise : counterClockwise;
}

void Gear::ChangeDirection() {
    isClockwise = !isClockwise;
    std::reverse(tiles.begin(), tiles.end());
    ApplyGear();
}

void Gear::Moving() {
    if (engine::Animator* a = animator.get(); a && a->controller()) {
        const char* trigger = isClockwise ? "TurnR" : "TurnL";
        if (a->controller()->FindParameter(trigger) >= 0) a->SetTrigger(trigger);
    }
    std::vector<GameTile*> ring;
    for (const auto& h : tiles)
        if (GameTile* cell = h.get()) ring.push_back(cell);
    RailUnion::ShiftBlocks(ring, false, EDirection::NONE);
}

void Gear::SetHighlight(Vector2Int cell, bool value) {
    const bool onRing = std::any_of(tiles.begin(), tiles.end(), [cell](const auto& h) {
        const GameTile* t = h.get();
        return t && t->Matrix() == cell;
    });
    if (!onRing) return;
    if (engine::SpriteRenderer* r = gearSprite.get()) {
        r->sortingOrder = value ? 1200 : 200;
        r->maskInteraction = value ? engine::SpriteMaskInteraction::None : engine::SpriteMaskInteraction::VisibleInsideMask;
    }
    // The core goes to 1201 against the gear's 1200, so it stays drawn over the gear while both
    // are lifted.
    if (GearCore* c = core.get()) c->SetHighlight(value);
}

}  // namespace game
