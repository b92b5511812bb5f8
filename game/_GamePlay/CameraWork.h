#pragma once
// The stage camera (the component's own object): its zoom fitted to the screen's shape, and
// its glide between board sections. A glide holds IsMoving while it runs (no swap is taken
// meanwhile); at its end the turn loop, when there is one, goes on with a pop step, so the
// newly shown cells settle before the player moves again.

#include <functional>

#include "engine/Component.h"
#include "engine/Tween.h"

namespace game {

class CameraWork : public engine::Component {
public:
    static constexpr float kBaseSize = 6.67f;
    static constexpr float kBaseAspect = 0.5622189f;  // 375 / 667

    static inline bool IsMoving = false;

    // The orthographic size for a screen of this width / height: the base size on screens at
    // least as wide as the base shape, more height on narrower ones so the board's width fits.
    static float FitSize(float aspect);

    // Glides to (x, y) in `seconds`; then IsMoving is cleared, the turn loop goes to its pop
    // state (unless resumeTurnLoop is false: the stage-start tour, whose end the map-setting
    // state waits for itself) and onMoveEnd runs.
    void Move(float x, float y, float seconds, bool resumeTurnLoop = true);
    // Puts the camera there at once.
    void SetPosition(float x, float y);

    // Fits the camera on this object to the screen.
    void Start() override;

    // Run when a glide ends, after the turn loop has been handed on.
    std::function<void()> onMoveEnd;

private:
    engine::Tween glide_;
};

}  // namespace game
