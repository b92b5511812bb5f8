/*
 * Wears down under hits and, once one hit point is left, answers the next hit by throwing
 * lightning at random normal blocks, then charges up again. BombPop and SidePop lead to
 * ActiveAbility, which starts Throw, and EndThrow tidies up after it. While isActive is set the
 * creator holds one count in AnimationManager::RainbowCount, which has to be given back however
 * the throw ends.
 */
#include "_GamePlay/_GameBlock/ObBombCreator.h"

#include "_GamePlay/LightningLine.h"
#include "_GamePlay/_Manager/AnimationManager.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "_Module/DynamicObjectPool.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace game {

void ObBombCreator::Init() {
    GameBlock::Init();
    if (mainRenderer) blockRenderer = mainRenderer;
    if (Highlight* h = highlight.get()) h->Init();
}

void ObBombCreator::FixedUpdate() {
    Fall();  // and stays in the fixed step at rest: its lines scroll
    if (!isActive) return;
    lineTimer += engine::Time::deltaTime();
    if (lineTimer <= DelayTime) return;
    lineTimer = 0;
    for (const auto& m : LightningMat) {
        if (!m) continue;
        float y = m->mainTexOffset.y + kScrollStep;
        // The scroll starts again from 0 on reaching 1, so the offset stays below one full texture
        // width.
        if (y >= 1) y = 0;
        m->mainTexOffset.y = y;
    }
}

void ObBombCreator::Hit() {
    if (hp == 1 && Tile()) ActiveAbility();
}

void ObBombCreator::BombPop() {
    if (hp > 1) ObstacleBlock::BombPop();
    else Hit();
}

void ObBombCreator::SidePop(EColor sideColor, EDirection direction) {
    if (hp > 1) ObstacleBlock::SidePop(sideColor, direction);
    else Hit();
}

void ObBombCreator::ActiveAbility() {
    // The hit points stay at 1 until the throw ends, so further hits come here too and must not
    // start a second throw or raise the count again.
    if (isActive) return;
    ++AnimationManager::RainbowCount;
    isActive = true;
    throwRoutine_ = StartCoroutine(Throw());
    // An id of 0 means the routine did not start. The count is given back at once, and with hp
    // still 1 a later hit can try again.
    if (throwRoutine_ == 0) EndThrow();
}

engine::Routine ObBombCreator::Throw() {
    std::vector<engine::Handle<GameBlock>> targets;
    if (const BlockManager* blocks = BlockManager::GetInstance())
        for (int i = 0; i < kTargets; ++i) targets.emplace_back(blocks->GetRandomNormalBlockOrNull());
    SetAnimTrigger("Active");
    co_await engine::WaitForSeconds(0.2f);
    for (const auto& h : targets) {
        GameBlock* target = h.get();
        // Targets are picked before the first wait, so one may be gone or have lost its cell by
        // its turn; its bolt is left out.
        if (!target || !target->Tile()) continue;
        DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
        if (engine::GameObject* obj = pool ? pool->GetObjectForType("Rainbow_LineRenderer", false) : nullptr) {
            obj->SetParent(gameObject(), false);
            obj->SetLocalPosition({0, 0, 0});
            obj->SetLocalRotationZ(0);
            obj->SetActive(true);
            lines_.emplace_back(obj);
            if (auto* line = obj->GetComponent<LightningLine>()) {
                // Counted only for an object that has a line component, because the wait after the
                // loop lasts until the count is back at zero and Throw itself never lowers it.
                ++RainbowLightningCount;
                line->SetBossBlock(this, target, EID::VERTICAL);
                line->RendererSetting(gameObject(), target->gameObject(), kBoltSeconds);
            }
        }
        co_await engine::WaitForSeconds(0.01f);
    }
    co_await engine::WaitUntil([this] { return RainbowLightningCount <= 0; });
    co_await engine::WaitForSeconds(0.2f);
    throwRoutine_ = 0;
    // Refilled before EndThrow drops isActive, so new hits must wear the creator down again before
    // another throw.
    hp = kChargedHp;
    ApplySprite();
    EndThrow();
}

void ObBombCreator::EndThrow() {
    for (auto& h : lines_) {
        engine::GameObject* obj = h.get();
        if (!obj) continue;
        DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
        // A line that the pool is not there to take, or refuses, is destroyed instead.
        if (!pool || !pool->PoolObject(obj, false)) engine::GameObject::Destroy(obj);
    }
    lines_.clear();
    // Makes a repeated call harmless to the shared count, which is lowered once for each
    // activation.
    if (!isActive) return;
    isActive = false;
    if (AnimationManager::RainbowCount > 0) --AnimationManager::RainbowCount;
}

void ObBombCreator::Clear() {
    // A creator taken off mid-throw must not leave the turn loop waiting for its bolts.
    if (throwRoutine_ != 0) {
        StopCoroutine(throwRoutine_);
        throwRoutine_ = 0;
        RainbowLightningCount = 0;
        // Has to run while isActive is still set, or it would return before giving the count back.
        EndThrow();
    }
    isActive = false;
    GameBlock::Clear();
}

void ObBombCreator::SetHighlight(bool value) {
    ObstacleBlock::SetHighlight(value);
    if (Highlight* h = highlight.get()) h->SetHighlight(value);
}

}  // namespace game
