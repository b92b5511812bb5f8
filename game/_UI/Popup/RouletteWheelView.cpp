/*
 * Turns its object's z rotation into a wheel picture and slot positions after each frame's
 * updates, doing nothing while the rounded rotation stays the same.
 */
#include "_UI/Popup/RouletteWheelView.h"

#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

// Slot 1 of 8 at turn 0 lies at 90 - 45 - 22.5 = 22.5 degrees.
float RouletteWheelView::SlotAngle(int slot, int slots, float turn) {
    if (slots <= 0) return 90;
    const float deg = static_cast<float>(360 / slots);
    return 90.0f - deg * static_cast<float>(slot) - deg / 2 + turn;
}

void RouletteWheelView::LateUpdate() {
    const float turn = gameObject()->localRotationZ();
    // Full turns drop out: 875 becomes 155 degrees, or 1550 tenths. The start value -1 lets a
    // wheel at 0 draw once.
    const int tenths = static_cast<int>(std::lround(std::fmod(turn, 360.0f) * 10));
    if (tenths == shownTenths_) return;
    shownTenths_ = tenths;
    const int n = static_cast<int>(slots.size());
    if (engine::ui::Image* img = wheel.get())
        img->SetSprite("reward:wheel:" + std::to_string(n) + ":" + std::to_string(tenths));
    for (int k = 1; k <= n; ++k) {
        engine::GameObject* g = slots[k - 1].get();
        auto* rt = g ? g->GetComponent<engine::ui::RectTransform>() : nullptr;
        if (!rt) continue;
        const float a = SlotAngle(k, n, turn) * 3.14159265f / 180.0f;
        rt->SetAnchoredPosition({std::cos(a) * radius, std::sin(a) * radius});
    }
}

}  // namespace game
