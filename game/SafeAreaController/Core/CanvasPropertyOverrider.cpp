/*
 * Converts the pixel safe area into anchor fractions of the screen and sets the canvas's order
 * from the root value its caller passes.
 */
#include "SafeAreaController/Core/CanvasPropertyOverrider.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"

namespace game {

void CanvasPropertyOverrider::UpdateCanvasProperty(int rootSortingOrder) {
    engine::Canvas* canvas = gameObject()->GetComponent<engine::Canvas>();
    if (!canvas) return;
    if (isSafeCanvas) {
        const engine::Rect safe = engine::Screen::safeArea();
        const float w = static_cast<float>(engine::Screen::width());
        const float h = static_cast<float>(engine::Screen::height());
        canvas->anchorMin = {safe.x / w, safe.y / h};
        // On a screen 2000 high, a safe area from 100 with height 1800 gives anchors 0.05 and
        // 0.95.
        canvas->anchorMax = {(safe.x + safe.width) / w, (safe.y + safe.height) / h};
    }
    canvas->sortingOrder = rootSortingOrder + additionalSortingOrder;
}

}  // namespace game
