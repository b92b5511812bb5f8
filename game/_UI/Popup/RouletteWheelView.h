#pragma once
// Draws the roulette wheel at its turn: the UI layer does not rotate nodes, so the wheel's
// picture is painted at the turn of this object's z rotation and the slots' nodes are placed
// round the rim at their turned angles. Slot k (from 1) lies under the pointer at the top
// after a turn of deg x k plus a part of a slot.

#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
}
}  // namespace engine

namespace game {

class RouletteWheelView : public engine::Component {
public:
    engine::Handle<engine::ui::Image> wheel;
    std::vector<engine::Handle<engine::GameObject>> slots;  // slot 1 first
    float radius = 250;

    // The angle (degrees, counter-clockwise from the right) of slot k's middle at a turn.
    static float SlotAngle(int slot, int slots, float turn);

    void LateUpdate() override;
    void Start() override { LateUpdate(); }

private:
    int shownTenths_ = -1;
};

}  // namespace game
