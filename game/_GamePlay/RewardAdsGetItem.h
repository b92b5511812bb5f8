#pragma once
// The icon of a rewarded special flying onto a block, which then becomes that special. The
// icon pulses (scaleCurve), waits, follows a bent path point by point, one point a frame, lands
// (scaleCurve_End) and turns the block; then it removes itself. The board waits for it as for
// any effect (AnimCount) from its start to its landing.

#include <vector>

#include "_GamePlay/_GameBlock/GameBlock.h"
#include "_Module/EColor.h"
#include "_Module/EID.h"
#include "engine/AnimationCurve.h"
#include "engine/AudioClip.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Vector.h"

namespace game {

class GameTile;

class RewardAdsGetItem : public engine::Component {
public:
    static constexpr float kBend = 0.856f;  // the half-distance turned a quarter turn, times 1.712 / 2
    static constexpr float kEndScale = 1.2f;

    engine::Vec2 endPosition{};
    float moveTime = 0.5f;  // kept; the path sets its own pace
    engine::Handle<engine::SpriteRenderer> spriteRenderer;
    float StartScale = 1.7f;
    engine::AnimationCurve scaleCurve;
    engine::AnimationCurve scaleCurve_End;
    float addSpeed_1 = 0.004f;
    float addSpeed_2 = 0.0015f;
    engine::AudioClipPtr endSound;
    GameBlock::Ref targetBlock;
    const GameTile* targetCell = nullptr;  // the block's cell when the flight started; only compared
    EID targetID = EID::NONE;
    EColor color = EColor::NONE;

    struct PathPoint {
        engine::Vec2 position;
        float scale;
    };
    // The control point of the bend from s to e: right of the straight line, seen from s.
    static engine::Vec2 ControlPoint(engine::Vec2 s, engine::Vec2 e);
    // The quadratic path's points at h = 0, then growing steps while h <= 1.
    std::vector<PathPoint> BuildPath(engine::Vec2 s, engine::Vec2 e) const;
    static engine::Vec2 Lerp(engine::Vec2 a, engine::Vec2 b, float t) { return b * t + a * (1 - t); }
    static float Lerp(float a, float b, float t) { return b * t + a * (1 - t); }

    void SetProperty(GameBlock* block, EID id, EColor colour);
    void StartAnim(engine::SpritePtr sprite, engine::Vec2 StartPosition, engine::Vec2 EndPosition, float MoveTime);
    void MoveStart();

private:
    engine::Routine Flight();
    void Arrive();
};

}  // namespace game
