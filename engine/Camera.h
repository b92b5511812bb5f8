#pragma once
// An orthographic camera looking along +z from its object's position (rotation is not
// used). `rect` is its viewport on the screen in 0..1 units, origin bottom-left.

#include "engine/Component.h"
#include "engine/Rect.h"
#include "engine/Vector.h"

namespace engine {

class Camera final : public Component {
public:
    static constexpr const char* kMainName = "Main Camera";

    float orthographicSize = 5;  // half the viewport's height in world units
    Rect rect{0, 0, 1, 1};

    // The viewport in screen pixels.
    Rect pixelRect() const;
    // Screen pixels; z is the distance in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;

    // The first active, enabled camera on an object named "Main Camera"; null when none.
    static Camera* main();
};

}  // namespace engine
