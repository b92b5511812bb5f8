#pragma once
// A lobby character that now and then picks an idle animation: every physics step the timer
// grows; past animationTime a new interval is drawn (0.5 to the old one plus 0.5) and one draw
// of five picks idle1 (looping), action1 (looping) or, three times in five, no change.
// Stand-in: there is no skeletal-animation runtime, so the picks play states of the object's
// animator under the same names.

#include <string>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace game {

class SkeletonCharacterController : public engine::Component {
public:
    std::string action1 = "action1", action2 = "action2", action21 = "action21", idle1 = "idle1";
    engine::Handle<engine::Animator> skeleton;
    float animationTime = 1.5f;
    float preTime = 0;

    // The animation a draw r (0..4) sets; empty for no change.
    const std::string* PickFor(int r) const;

    void Start() override;
    void FixedUpdate() override;
};

}  // namespace game
