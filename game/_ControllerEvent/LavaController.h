#pragma once
// Animator glue of a newly spread lava piece: during one play of the state it slides from the
// cell it came from (0.8 away, against the spread direction the animator's bools "UP", "DOWN",
// "LEFT", "RIGHT" name) into its own cell, drawn one step lower while it slides.

#include "engine/AnimationCurve.h"
#include "engine/AnimatorStateListener.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Keyframe.h"
#include "engine/SpriteRenderer.h"

namespace game {

class LavaController : public engine::Component, public engine::AnimatorStateListener {
public:
    static constexpr float kSlide = 0.8f;

    engine::AnimationCurve curve;
    engine::Keyframe position;   // the end key: the cell
    engine::Keyframe positionF;  // the start key: the cell it came from
    engine::Handle<engine::SpriteRenderer> sprite;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;

private:
    bool alongY_ = false;
};

}  // namespace game
