#pragma once
// A shine band sweeping once over an item picture. The picture's material draws the band from
// two values: "_Width" (the band's width, 0 for none) and "_TimeController" (where the band is,
// 0 to 1). A sweep lasts shiningTime, holds one second, then the band goes.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/SpriteRenderer.h"

namespace game {

class ShiningItem : public engine::Component {
public:
    static constexpr float kHoldSeconds = 1.0f;

    float shiningTime = 1;
    float width = 0.2f;
    engine::Handle<engine::SpriteRenderer> sr;
    bool isShining = false;

    void StartShine();
    void Start() override;
    // Leaves the shared material without a band.
    void OnDestroy() override;

private:
    engine::Routine Shine();
    void Set(const char* property, float value);
    engine::RoutineId shineId_ = 0;
    // Kept apart from the renderer, which may go first when the object is destroyed.
    engine::MaterialPtr material_;
};

}  // namespace game
