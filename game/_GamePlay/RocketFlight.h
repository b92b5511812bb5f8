#pragma once
// The picture of a line rocket: its two heads leave the cell in opposite directions along the
// rocket's own row while its animator plays a flight state ("NotX" straight, "X" diagonal,
// which reaches further to cover the diagonal).

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace game {

class RocketFlight : public engine::Component {
public:
    static constexpr float kReach = 7.2f;  // a section's width in world units

    engine::Handle<engine::GameObject> headA, headB;
    void LateUpdate() override;
};

}  // namespace game
