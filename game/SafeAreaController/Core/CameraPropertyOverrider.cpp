/*
 * Turns the screen's safe rectangle from pixels into viewport fractions and writes it to the
 * camera, whole or with the scene's own viewport nested inside.
 */
#include "SafeAreaController/Core/CameraPropertyOverrider.h"

#include "engine/GameObject.h"
#include "engine/Screen.h"

namespace game {

void CameraPropertyOverrider::UpdateCameraProperty() {
    if (!myCamera) myCamera = gameObject()->GetComponent<engine::Camera>();
    if (!myCamera) return;
    if (!viewportTaken_) {
        designedViewport_ = myCamera->rect;
        viewportTaken_ = true;
    }
    engine::Camera& cam = *myCamera;
    // A camera kept out of the safe area still gets the whole screen, unless useFullSize is off,
    // when its rect is left alone.
    if (!isSafeAreaCamera) {
        if (useFullSize) cam.rect = {0, 0, 1, 1};
        return;
    }
    const engine::Rect safe = engine::Screen::safeArea();
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    const engine::Rect n{safe.x / w, safe.y / h, safe.width / w, safe.height / h};
    if (useFullSize) {
        cam.rect = n;
        return;
    }
    // The scene's viewport, placed inside the safe rectangle.
    const engine::Rect& v = designedViewport_;
    // With n = {0, 0.1, 1, 0.8} and v = {0.5, 0, 0.5, 1} the result is {0.5, 0.1, 0.5, 0.8}.
    cam.rect = {n.x + v.x * n.width, n.y + v.y * n.height, n.width * v.width, n.height * v.height};
}

}  // namespace game
