#pragma once
// The tutorial's pointing hand: its picture slides from the swap cell toward the neighbour
// named by the hand animator's bool ("Up", "Down", "Left", "Right") and starts again, so the
// player sees which way to drag. With no bool set it rests on the cell.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Vector.h"

namespace engine {
class Animator;
}

namespace game {

class TutorialHand : public engine::Component {
public:
    static constexpr float kPeriod = 1.0f;  // seconds of one slide

    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::GameObject> picture;
    float cell = 0.8f;  // world units from a cell to its neighbour

    void Update() override;

private:
    float phase_ = 0;
};

}  // namespace game
