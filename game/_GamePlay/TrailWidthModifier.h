#pragma once
// Holds the widths of a trail and its background trail fixed, every frame.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/TrailRenderer.h"

namespace game {

class TrailWidthModifier : public engine::Component {
public:
    engine::Handle<engine::TrailRenderer> mainTrailRenderer;
    engine::Handle<engine::TrailRenderer> backgroundTrailRenderer;
    float mainTrailWidth = 0.7f;
    float backgroundTrailWidth = 0.8f;

    void Update() override;
};

}  // namespace game
