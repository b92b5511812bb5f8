/*
 * Runs one lightning bolt as a coroutine over a main and a child line renderer. SetBossBlock must
 * have run by the time the bolt arrives, because the coroutine reads the target and changeID only
 * then. Update refreshes the end positions each frame, and the coroutine places the line's points
 * from them.
 */
#include "_GamePlay/LightningLine.h"

#include <algorithm>

#include "_GamePlay/GameTile.h"
#include "_GamePlay/_GameBlock/GameBlock.h"
#include "_Module/DynamicObjectPool.h"
#include "engine/Time.h"

namespace game {

void LightningLine::SetBossBlock(GameBlock* source, GameBlock* target, EID id) {
    bossBlock = source;
    targetBlock = target;
    changeID = id;
}

void LightningLine::RendererSetting(engine::GameObject* start, engine::GameObject* end, float seconds) {
    mStartTransform = start;
    mTargetTransform = end;
    moveTime = seconds;
    ended_ = false;
    // Positions are read before the points are set, so the bolt starts with zero length at the
    // current source rather than at an earlier one.
    FollowEnds();
    SetPoints(mStartPosition);
    StartCoroutine(Bolt());
}

void LightningLine::FollowEnds() {
    // An end whose object is gone keeps its last position, so the bolt can still finish.
    if (engine::GameObject* s = mStartTransform.get()) mStartPosition = s->position();
    if (engine::GameObject* t = mTargetTransform.get()) mEndPosition = t->position();
}

void LightningLine::SetPoints(engine::Vec3 end) {
    for (engine::LineRenderer* line : {mLineRenderer.get(), mLineRenderer_Child.get()}) {
        if (!line) continue;
        line->SetPosition(0, mStartPosition);
        line->SetPosition(1, end);
    }
}

void LightningLine::Update() {
    if (engine::LineRenderer* line = mLineRenderer.get()) {
        for (auto& key : line->colorKeys) {
            key.time -= kGradientShift;
            // Wraps a key back into range: 0.05 shifts to -0.05 and becomes 0.95.
            if (key.time < 0) key.time += 1;
        }
    }
    FollowEnds();
}

engine::Routine LightningLine::Bolt() {
    co_await engine::NextFrame();
    float elapsed = 0;
    while (elapsed < moveTime) {
        elapsed += engine::Time::deltaTime();
        // The last frame can overshoot; 0.41 of 0.4 seconds is capped at 1, so the tip stops on
        // the target.
        const float t = moveTime > 0 ? std::min(elapsed / moveTime, 1.0f) : 1.0f;
        SetPoints(mStartPosition + (mEndPosition - mStartPosition) * t);
        co_await engine::NextFrame();
    }
    // Arrival: a target that has left the board in the meantime is not changed.
    if (GameBlock* target = targetBlock.get(); target && target->Tile()) target->SetIDWhenActiveRainbow(changeID);
    if (!rainbowParticle.empty())
        if (DynamicObjectPool* pool = DynamicObjectPool::GetInstance())
            if (engine::GameObject* burst = pool->GetObjectForType(rainbowParticle, false)) {
                burst->SetPosition(mEndPosition);
                burst->SetActive(true);
            }
    engine::LineRenderer* main = mLineRenderer.get();
    // Only the main line's width ends the loop: from 0.2 it takes about four frames, and without a
    // main line the shrink is skipped.
    while (main && main->endWidth > 0) {
        SetPoints(mEndPosition);
        const float w = main->endWidth - kShrinkPerFrame;
        main->startWidth = main->endWidth = w;
        if (engine::LineRenderer* child = mLineRenderer_Child.get()) {
            child->startWidth = w;
            child->endWidth -= kShrinkPerFrame;
        }
        co_await engine::NextFrame();
    }
    ended_ = true;
    // Told after ended_ is set, so IsEnded already holds if the source asks during this call.
    if (GameBlock* source = bossBlock.get()) source->SetEndLightning();
    gameObject()->SetActive(false);
}

}  // namespace game
