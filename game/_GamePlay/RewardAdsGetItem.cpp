/*
 * Flies a reward icon from its start point to a block and turns that block into the reward item.
 * SetProperty names the block and item and must come before the icon lands; StartAnim then holds
 * the board and starts the Flight coroutine. Flight plays a scale curve, a curved path and an end
 * curve, then calls Arrive. Arrive places the item, releases the board and destroys the icon.
 */
#include "_GamePlay/RewardAdsGetItem.h"

#include "_GamePlay/CountedEffect.h"
#include "_GamePlay/GameTile.h"
#include "_GamePlay/_Manager/AnimationManager.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "_GamePlay/_Manager/StartItem.h"
#include "_Module/DynamicObjectPool.h"
#include "_Module/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace game {

// Shifts the midpoint at right angles to the line from s to e, by kBend times its length. From (0,
// 0) to (2, 0) the control point is (1, 2 * kBend).
engine::Vec2 RewardAdsGetItem::ControlPoint(engine::Vec2 s, engine::Vec2 e) {
    const engine::Vec2 m = (s + e) * 0.5f;
    return {m.x + kBend * (s.y - e.y), m.y - kBend * (s.x - e.x)};
}

std::vector<RewardAdsGetItem::PathPoint> RewardAdsGetItem::BuildPath(engine::Vec2 s, engine::Vec2 e) const {
    const engine::Vec2 c = ControlPoint(s, e);
    std::vector<PathPoint> path;
    float step = addSpeed_1;
    // The step grows after each point, so the icon speeds up: with first step a and growth b, h
    // runs 0, a, 2a + b, 3a + 3b. The last point usually falls short of 1, and Flight sets the
    // exact end itself.
    for (float h = 0; h <= 1; h += step, step += addSpeed_2) {
        const float k = 1 - h;
        // A quadratic Bezier point; halfway, the start, control and end points weigh 1/4, 1/2 and
        // 1/4. The scale runs linearly from StartScale to kEndScale.
        path.push_back({s * (k * k) + c * (2 * h * k) + e * (h * h), kEndScale * h + StartScale * k});
        if (step <= 0) break;  // a path that would never reach its end
    }
    return path;
}

void RewardAdsGetItem::SetProperty(GameBlock* block, EID id, EColor colour) {
    targetBlock = block;
    // The cell is remembered apart from the block, so that Arrive can tell whether the block has
    // moved since.
    targetCell = block ? block->Tile() : nullptr;
    targetID = id;
    color = colour;
}

void RewardAdsGetItem::StartAnim(engine::SpritePtr sprite, engine::Vec2 StartPosition, engine::Vec2 EndPosition,
                                 float MoveTime) {
    if (SoundManager* sound = SoundManager::GetInstance()) sound->Play(sound->CashBlockSelect);
    gameObject()->SetActive(true);
    // The board waits for the icon (no swap moves the block away under it) until it lands.
    ++AnimationManager::AnimCount;
    CountedEffect::Hold(gameObject());
    if (!spriteRenderer) spriteRenderer = gameObject()->GetComponent<engine::SpriteRenderer>();
    if (engine::SpriteRenderer* r = spriteRenderer.get()) r->sprite = std::move(sprite);
    endPosition = EndPosition;
    moveTime = MoveTime;
    // Must be set before the flight starts, because Flight builds its path from the object's
    // current position.
    gameObject()->SetPosition({StartPosition.x, StartPosition.y, 0});
    MoveStart();
}

void RewardAdsGetItem::MoveStart() { StartCoroutine(Flight()); }

engine::Routine RewardAdsGetItem::Flight() {
    co_await engine::WaitForSeconds(0.1f);
    {
        // The time of the last key is the length of the animation; a curve without keys skips it,
        // since back() on an empty list is invalid.
        const float end = scaleCurve.length() > 0 ? scaleCurve.keys().back().time : 0;
        float t = 0;
        while (t <= end && scaleCurve.length() > 0) {
            const float s = scaleCurve.Evaluate(t);
            gameObject()->SetLocalScale({s, s, 1});
            co_await engine::NextFrame();
            t += engine::Time::deltaTime();
        }
    }
    co_await engine::WaitForSeconds(0.4f);
    // The path is built once and one point is shown per frame, so this part lasts a number of
    // frames rather than a fixed time.
    for (const PathPoint& p : BuildPath(gameObject()->position().xy(), endPosition)) {
        gameObject()->SetPosition({p.position.x, p.position.y, 0});
        gameObject()->SetLocalScale({p.scale, p.scale, 0});
        co_await engine::NextFrame();
    }
    gameObject()->SetPosition({endPosition.x, endPosition.y, 0});
    gameObject()->SetLocalScale({kEndScale, kEndScale, 1});
    {
        const float end = scaleCurve_End.length() > 0 ? scaleCurve_End.keys().back().time : 0;
        float t = 0;
        while (t <= end && scaleCurve_End.length() > 0) {
            const float s = scaleCurve_End.Evaluate(t);
            gameObject()->SetLocalScale({s, s, 1});
            co_await engine::NextFrame();
            t += engine::Time::deltaTime();
        }
    }
    Arrive();
}

void RewardAdsGetItem::Arrive() {
    if (SoundManager* sound = SoundManager::GetInstance(); sound && endSound) sound->Play(endSound);
    // Only a block still plain, still on the cell it was taken on and standing still changes
    // (the cascade of a move made before the reward may have taken or moved it); otherwise
    // another block is taken now.
    GameBlock* block = targetBlock.get();
    if (!block || !StartItem::Qualifies(*block, targetCell)) {
        BlockManager* blocks = BlockManager::GetInstance();
        block = blocks ? StartItem::PickTarget(*blocks) : nullptr;
        if (!block)
            engine::Log::Warn("Reward item {} lost: no plain block left to place it on", static_cast<int>(targetID));
    }
    // Null here means that no replacement was found either: the item is dropped, but the steps
    // below still run so the board does not stay held.
    if (block) {
        // The block keeps its own colour and only takes over the item's kind.
        block->Setting(block->color, targetID, 1, 0);
        block->ApplySprite();
        if (GameTile* cell = block->Tile()) {
            DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
            if (engine::GameObject* flash = pool ? pool->GetObjectForType("Particle_ChangeItem", false) : nullptr)
                flash->SetPosition(cell->GetWorldPosition());
        }
    }
    // Gives back the hold taken in StartAnim, after the block has changed, so the waiting board
    // resumes with the item in place.
    if (auto* hold = gameObject()->GetComponent<CountedEffect>()) hold->ReleaseAll();
    engine::GameObject::Destroy(gameObject());
}

}  // namespace game
