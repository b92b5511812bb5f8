#pragma once
// An item that drops out of a source and flies to a target: GoldRooting drifts a little in a
// random direction, then curves to EndPosition, each part sampled at 63 path points with a
// fixed wait between points.

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Vector.h"

namespace game {

class MissionItemRootingScript : public engine::Component {
public:
    static constexpr float kStep = 0.016f;  // path parameter between samples
    static constexpr int kSamples = 63;     // 0, 0.016, ... 0.992

    engine::Handle<engine::GameObject> EndPosition;
    engine::Handle<engine::Animator> _animator;
    engine::Vec2 Point_Start{}, Point_End{}, Point_First{}, Point_Second{};
    float MoveTime = 1;

    void Setting(engine::Vec2 startPosition, float moveTime);
    void SetEndPosition(engine::GameObject* end) { EndPosition = end; }
    void SetMoveTime(float seconds) { MoveTime = seconds; }
    void StartNormalDroping();
    void OscillateItemDroping();
    void GoldRooting(engine::Vec2 StartPosition, engine::Vec2 GoldAndPosition);
    void MovingEnd() {}
    static engine::Vec2 Lerp(engine::Vec2 a, engine::Vec2 b, float t) { return b * t + a * (1 - t); }
    // The second flight's point at t: from a to b, bent sideways by half their difference.
    static engine::Vec2 CurvePoint(engine::Vec2 a, engine::Vec2 b, float t);

private:
    engine::Routine Rooting();
};

}  // namespace game
