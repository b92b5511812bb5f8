#pragma once
// Fits its object's camera into the safe area, or to the whole screen.

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Rect.h"

namespace game {

class CameraPropertyOverrider : public engine::Component {
public:
    bool isSafeAreaCamera = true;
    bool useFullSize = true;
    engine::Handle<engine::Camera> myCamera;

    void UpdateCameraProperty();

private:
    // The viewport the camera was given in the scene, taken with the camera, so that
    // repeated updates fit that viewport again instead of shrinking the last result.
    engine::Rect designedViewport_{0, 0, 1, 1};
    bool viewportTaken_ = false;
};

}  // namespace game
