#pragma once
// A reward coin's wobble: StartCurved fills the rotation curve with a start key at 0 and four
// random whole turns from -25 to 24 degrees at 0.15 s steps; the coin's template plays it.

#include "engine/AnimationCurve.h"
#include "engine/Component.h"
#include "engine/Routine.h"

namespace game {

class CoinMoveController : public engine::Component {
public:
    static constexpr float kLastKey = 0.6f;

    engine::AnimationCurve _curve_rotation;
    void StartCurved();

private:
    engine::Routine Curved();
};

}  // namespace game
