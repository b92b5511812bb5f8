#pragma once
// One lightning bolt from a source piece to a target block: it grows over moveTime following
// both ends, turns the target into changeID on arrival, shrinks 0.05 of width a frame and then
// tells the source (once) that it has ended.

#include <string>

#include "_Module/EID.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/LineRenderer.h"
#include "engine/Routine.h"
#include "engine/Vector.h"

namespace game {

class GameBlock;

class LightningLine : public engine::Component {
public:
    static constexpr float kShrinkPerFrame = 0.05f;
    static constexpr float kGradientShift = 0.1f;

    engine::Handle<engine::LineRenderer> mLineRenderer;
    engine::Handle<engine::LineRenderer> mLineRenderer_Child;
    engine::Vec3 mStartPosition{};
    engine::Vec3 mEndPosition{};
    float moveTime = 0.4f;
    std::string rainbowParticle;  // template of the burst at the target
    engine::Handle<engine::GameObject> mStartTransform;
    engine::Handle<engine::GameObject> mTargetTransform;
    engine::Handle<GameBlock> bossBlock;
    engine::Handle<GameBlock> targetBlock;
    EID changeID = EID::NORMAL;

    void SetBossBlock(GameBlock* source, GameBlock* target, EID id);
    void RendererSetting(engine::GameObject* start, engine::GameObject* end, float seconds);
    void Update() override;

    bool IsEnded() const { return ended_; }

private:
    void FollowEnds();
    void SetPoints(engine::Vec3 end);
    engine::Routine Bolt();
    bool ended_ = false;
};

}  // namespace game
