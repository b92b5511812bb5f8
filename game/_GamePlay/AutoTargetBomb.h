#pragma once
// A homing fish: flies on a bent path to its target cell, re-targets while the cell cannot be
// hit, and explodes there once (jam when it carries jam, the blast of its combination, one
// bomb hit). Each fish holds one count of AnimationManager::AutoTargetBombCount and gives it
// back exactly once, also when it is destroyed before it explodes.

#include "_GamePlay/GameTile.h"
#include "_Module/EColor.h"
#include "_Module/ECombine.h"
#include "engine/AnimationCurve.h"
#include "engine/Animator.h"
#include "engine/AudioClip.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Keyframe.h"
#include "engine/Routine.h"
#include "engine/SpriteRenderer.h"
#include "engine/Vector.h"

namespace game {

class MissileParticleCreater;

class AutoTargetBomb : public engine::Component {
public:
    engine::AudioClipPtr soundFire;
    engine::AudioClipPtr soundExplosion;
    engine::Handle<engine::SpriteRenderer> spriteRenderer;
    engine::Handle<engine::Animator> animator;
    engine::AnimationCurve curveX;
    engine::AnimationCurve curveY;
    float curveInputAngle = 1.6f;
    float curveOutputAngle = 0.02f;
    float curveYValue = 0.3f;
    engine::Handle<MissileParticleCreater> particleCreater;
    float speed = 10;
    float moveTime = 1.3f;
    engine::Vec3 startPosition;
    engine::Vec3 endPosition;
    engine::Handle<GameTile> targetTile;
    EColor color = EColor::RED;
    ECombine combine = ECombine::NONE;
    bool isSpread = false;
    engine::AnimationCurve XPositionCurved;
    engine::AnimationCurve YPositionCurved;
    engine::Keyframe keyStartX, keyStartY, keyMiddleX, keyMiddleY, keyEndX, keyEndY;
    float TotalTime = 0;

    static constexpr float kMinFlightTime = 1.3f;
    static constexpr float kEarlyExplosion = 0.1f;

    void Setting(float x, float y, EColor color_, ECombine combine_, bool isspread);
    // This fish now holds one count of the fish counter (the launch raised it).
    void TakeCount() { holdsCount_ = true; }
    // Launches towards the cell; none explodes at once.
    void SetTarget(GameTile* tile);
    void PositionSetting();
    void ResetMove();
    void SettingMove(bool isSecond);
    bool IsBombPopAble() const;
    void Active();

    void FixedUpdate() override;
    void OnDestroy() override;

private:
    engine::Routine Moving();
    void PlaySound(const engine::AudioClipPtr& clip) const;
    bool flying_ = false;
    bool exploded_ = false;
    bool holdsCount_ = false;
};

}  // namespace game
