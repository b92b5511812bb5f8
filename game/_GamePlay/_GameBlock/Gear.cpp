#include "_GamePlay/_GameBlock/Gear.h"

#include <algorithm>

#include "_GamePlay/GameTile.h"
#include "_GamePlay/RailUnion.h"
#include "_GamePlay/_GameBlock/GearCore.h"

namespace game {

void Gear::Setting(GearCore* core_, bool isClockwise_) {
    if (isClockwise_ != isClockwise) std::reverse(tiles.begin(), tiles.end());
    isClockwise = isClockwise_;
    core = core_;
    if (core_) {
        core_->gear = this;
        if (auto* r = core_->Renderer()) r->sprite = isClockwise ? clockwiseSprite : counterClockwiseSprite;
    }
}

void Gear::Moving() {
    // The turning animation ("TurnR" / "TurnL") belongs to the gear's animator.
    std::vector<GameTile*> ring;
    for (const auto& h : tiles)
        if (GameTile* cell = h.get()) ring.push_back(cell);
    RailUnion::ShiftBlocks(ring, false, EDirection::NONE);
}

}  // namespace game
