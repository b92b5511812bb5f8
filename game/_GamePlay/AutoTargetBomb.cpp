/*
 * Flies a fish along two curves, one per axis, and hits the target cell on arrival. Setting must
 * place and dress it before SetTarget, which reads the current position as the start and launches
 * the Moving coroutine. While it flies, FixedUpdate may swap the target by rebuilding the curves
 * and resetting the clock, and the running coroutine simply continues on the new path. Every
 * ending goes through Active or OnDestroy, with exploded_ as the shared guard.
 */
#include "_GamePlay/AutoTargetBomb.h"

#include <algorithm>
#include <cmath>

#include "_GamePlay/MissileParticleCreater.h"
#include "_GamePlay/_GameBlock/GameBlock.h"
#include "_GamePlay/_Manager/AnimationManager.h"
#include "_GamePlay/_Manager/AutoTargetGetter.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "_GamePlay/_Manager/ParticleManager.h"
#include "_GamePlay/_Manager/TileManager.h"
#include "_Module/DynamicObjectPool.h"
#include "_Module/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"

namespace game {

namespace {
constexpr float kPi = 3.14159265358979f;

// The blast a combined fish sets off where it lands.
EID BlastOf(ECombine combine) {
    // NONE and FISH_FISH fall to the default: such a fish delivers its plain hit without a blast.
    switch (combine) {
        case ECombine::FISH_HORIZONTAL: return EID::HORIZONTAL;
        case ECombine::FISH_VERTICAL: return EID::VERTICAL;
        case ECombine::FISH_RHOMBUS: return EID::RHOMBUS;
        case ECombine::FISH_X: return EID::X;
        default: return EID::NONE;
    }
}
}  // namespace

void AutoTargetBomb::PlaySound(const engine::AudioClipPtr& clip) const {
    if (SoundManager* sound = SoundManager::GetInstance(); sound && clip) sound->Play(clip);
}

void AutoTargetBomb::Setting(float x, float y, EColor color_, ECombine combine_, bool isspread) {
    gameObject()->SetPosition({x, y, 0});
    // FISH_FISH counts as uncombined here, so it keeps sprite variant 1; the other combinations
    // use variant 2.
    const bool combined = combine_ != ECombine::NONE && combine_ != ECombine::FISH_FISH;
    if (!spriteRenderer) spriteRenderer = gameObject()->GetComponent<engine::SpriteRenderer>();
    if (engine::SpriteRenderer* r = spriteRenderer.get())
        if (const BlockManager* manager = BlockManager::GetInstance())
            r->sprite = manager->GetBlockSprite(EID::FISH, color_, combined ? 2 : 1);
    color = color_;
    combine = combine_;
    isSpread = isspread;
    if (!particleCreater) particleCreater = gameObject()->GetComponent<MissileParticleCreater>();
    if (MissileParticleCreater* trail = particleCreater.get()) trail->isActive = true;
}

void AutoTargetBomb::SetTarget(GameTile* tile) {
    PlaySound(soundFire);
    if (!tile) {
        // With no target set, Active skips the cell part but still returns the count and destroys
        // the fish.
        Active();
        return;
    }
    targetTile = tile;
    PositionSetting();
    if (!animator) animator = gameObject()->GetComponent<engine::Animator>();
    if (engine::Animator* a = animator.get(); a && a->controller()) a->SetTrigger("Active");
}

void AutoTargetBomb::PositionSetting() {
    const GameTile* tile = targetTile.get();
    if (!tile) return;
    startPosition = gameObject()->position();
    endPosition = tile->GetWorldPosition();
    // Must come before SettingMove, which adds keys to the curves and would otherwise mix them
    // with those of an earlier path.
    ResetMove();
    SettingMove(false);
    flying_ = true;
    if (StartCoroutine(Moving()) == 0) {
        Active();  // an inactive fish cannot fly; it must not keep the board waiting
        return;
    }
    DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
    if (engine::GameObject* smoke = pool ? pool->GetObjectForType("WhiteSmoke", false) : nullptr)
        smoke->SetPosition(gameObject()->position());
}

void AutoTargetBomb::ResetMove() {
    XPositionCurved = engine::AnimationCurve();
    YPositionCurved = engine::AnimationCurve();
    keyStartX = keyStartY = keyMiddleX = keyMiddleY = keyEndX = keyEndY = engine::Keyframe{};
    TotalTime = 0;
    moveTime = kMinFlightTime;
}

void AutoTargetBomb::SettingMove(bool isSecond) {
    // A re-targeted path halves the X tangents and the random bend; the fixed curveYValue offsets
    // stay whole.
    const float f = isSecond ? 0.5f : 1.0f;
    const float sx = startPosition.x, sy = startPosition.y, ex = endPosition.x, ey = endPosition.y;
    const float dx = sx - ex, dy = sy - ey;
    // At speed 10 a distance of 20 takes 2 seconds, while anything up to 13 units takes the
    // minimum of 1.3.
    moveTime = std::max(kMinFlightTime, std::sqrt(dx * dx + dy * dy) / speed);
    const auto bend = [&]() { return f * curveYValue * static_cast<float>(engine::Random::Range(-1, 2)); };

    keyStartX = {0, sx, 0, f * (sx > ex ? -curveInputAngle : curveInputAngle)};
    keyStartY = {0, sy, 0, 0};
    const float half = moveTime / 2;
    // The bend goes on the axis with the shorter way to travel. From (0,0) to (3,4) the vertical
    // way is longer, so X gets a middle key of 0.3 at 0.65 seconds.
    const bool bendSideways = std::fabs(dy) > std::fabs(dx);
    if (bendSideways) {
        float mx;
        if (dx > 0) mx = sx - curveYValue;
        else if (std::trunc(sx) == std::trunc(ex)) mx = sx + bend();
        else mx = sx + curveYValue;
        keyMiddleX = {half, mx, 0, 0};
    } else {
        float my;
        // Unlike the sideways bend, which leans towards the target, this one first swings away
        // from it: from (0,2) to (3,0) the middle key is 2.3, above the start.
        if (dy > 0) my = sy + curveYValue;
        else if (std::trunc(sy) == std::trunc(ey)) my = sy + bend();
        else my = sy - curveYValue;
        keyMiddleY = {half, my, 0, 0};
    }
    keyEndX = {moveTime, ex, f * (sx > ex ? curveOutputAngle : -curveOutputAngle), 0};
    keyEndY = {moveTime, ey, 0, 0};

    XPositionCurved.AddKey(keyStartX);
    XPositionCurved.AddKey(keyEndX);
    YPositionCurved.AddKey(keyStartY);
    YPositionCurved.AddKey(keyEndY);
    // The middle key is added after the end key although its time is earlier, so the curve has to
    // order its keys by time.
    if (bendSideways) XPositionCurved.AddKey(keyMiddleX);
    else YPositionCurved.AddKey(keyMiddleY);
    // Moving reads these copies each frame, which is how a new path takes effect without
    // restarting the coroutine.
    curveX = XPositionCurved;
    curveY = YPositionCurved;
}

engine::Routine AutoTargetBomb::Moving() {
    for (;;) {
        // A flight of 1.3 seconds ends after 1.2; the jump to endPosition covers the stretch left
        // on the curve.
        if (TotalTime >= moveTime - kEarlyExplosion) {
            gameObject()->SetPosition({endPosition.x, endPosition.y, 0});
            Active();
            co_return;
        }
        const float x = curveX.Evaluate(TotalTime);
        const float y = curveY.Evaluate(TotalTime);
        TotalTime += engine::Time::deltaTime();
        const engine::Vec3 at = gameObject()->position();
        // The heading is measured from straight up and negated because positive Z turns
        // counter-clockwise: moving right gives -90. It needs the old position, so it precedes the
        // move.
        gameObject()->SetLocalRotationZ(-std::atan2(x - at.x, y - at.y) * 180.0f / kPi);
        gameObject()->SetPosition({x, y, 0});
        co_await engine::WaitForEndOfFrame();
    }
}

bool AutoTargetBomb::IsBombPopAble() const {
    const GameTile* tile = targetTile.get();
    if (!tile) return false;
    const GameBlock* normal = tile->NormalBlock();
    // An ACTINIARIA block keeps its cell a valid target even when the cell itself says no.
    return tile->IsBombPopAble() || (normal && normal->id == EID::ACTINIARIA);
}

void AutoTargetBomb::FixedUpdate() {
    if (!flying_ || exploded_ || IsBombPopAble()) return;
    BlockManager* manager = BlockManager::GetInstance();
    const TileManager* board = TileManager::GetInstance();
    if (!manager || !board) return;
    const Vector2Int cell = manager->GetAutoTargetVector2Int(isSpread);
    GameTile* tile = cell == AutoTargetGetter::kNoCell ? nullptr : board->GetTileOrNull(cell);
    // With no replacement found, the fish keeps its old target and path, and the next fixed step
    // asks again.
    if (!tile) return;
    targetTile = tile;
    // The new path starts where the fish is now, so it turns in mid-air without jumping.
    startPosition = gameObject()->position();
    endPosition = tile->GetWorldPosition();
    gameObject()->SetLocalRotationZ(0);
    ResetMove();
    SettingMove(true);
}

void AutoTargetBomb::Active() {
    if (exploded_) return;
    // Raised before any other work, so a repeated call, or OnDestroy after the Destroy below,
    // cannot lower the counter again.
    exploded_ = true;
    flying_ = false;
    PlaySound(soundExplosion);
    AnimationManager::Lower(AnimationManager::AutoTargetBombCount);
    if (BlockManager* manager = BlockManager::GetInstance()) manager->ResetFishPosition();
    if (ParticleManager* particles = ParticleManager::GetInstance())
        particles->ShowParticle(EID::FISH, color, 1, gameObject()->position());
    if (GameTile* tile = targetTile.get()) {
        // Jam and blast are registered ahead of BombPop so that both are in place when the cell is
        // hit.
        if (isSpread) tile->RegisterJamPop();
        if (const EID blast = BlastOf(combine); blast != EID::NONE) tile->RegisterBombPop(blast, color);
        tile->BombPop();
    }
    targetTile.reset();
    engine::GameObject::Destroy(gameObject());
}

void AutoTargetBomb::OnDestroy() {
    // Taken down before it could explode: the count it holds still comes back.
    if (holdsCount_ && !exploded_) AnimationManager::Lower(AnimationManager::AutoTargetBombCount);
    exploded_ = true;
}

}  // namespace game
