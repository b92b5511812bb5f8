#include "_GamePlay/_GameBlock/Gear.h"

#include <algorithm>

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

}  // namespace game
