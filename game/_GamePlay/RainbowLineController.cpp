/*
 * Moves the end point of one bolt towards its target and applies the hit when it gets there. Init
 * and SetTarget supply the bomb, the new kind and the target; FixedUpdate then goes through
 * flight, arrival and a short delay before Clear. isArrived and isClear mark these phases, so the
 * hit is applied once per SetTarget.
 */
#include "_GamePlay/RainbowLineController.h"

#include "_GamePlay/_Manager/ParticleManager.h"
#include "engine/Time.h"

namespace game {

void RainbowLineController::Init(GameBlock* mainblock, EID id) {
    mainBlock = mainblock;
    changeID = id;
    // A second Init reuses the same child and only moves it back to the bolt's origin.
    if (!endObject) endObject = engine::GameObject::Create("End", gameObject());
    endObject->SetLocalPosition({0, 0, 0});
}

void RainbowLineController::SetTarget(engine::GameObject* target, GameBlock* targetblock) {
    targetObject = target;
    targetBlock = targetblock;
    if (target) lastTargetPosition_ = target->position();
    currentDestroyDelaytime = 0;
    isArrived = false;
}

engine::Vec3 RainbowLineController::TargetPosition() const {
    // A target object destroyed meanwhile: the bolt still ends where it was last seen.
    const engine::GameObject* target = targetObject.get();
    return target ? target->position() : lastTargetPosition_;
}

bool RainbowLineController::IsArrive() const {
    const engine::GameObject* end = endObject.get();
    // Without an end point the bolt counts as arrived, so the target still changes and the bomb
    // still gets its end call.
    if (!end) return true;
    const engine::Vec3 gap = TargetPosition() - end->position();
    // Both sides are squared distances: a lineRange of 0.5 is met at about 0.71 units.
    return gap.x * gap.x + gap.y * gap.y + gap.z * gap.z < lineRange;
}

void RainbowLineController::FixedUpdate() {
    if (isClear) return;
    const float dt = engine::Time::deltaTime();
    if (isArrived) {
        currentDestroyDelaytime += dt;
        if (currentDestroyDelaytime > destroyDelaytime) Clear();
        return;
    }
    if (const engine::GameObject* target = targetObject.get()) lastTargetPosition_ = target->position();
    engine::GameObject* end = endObject.get();
    // With speed 2 and a step of 0.02 seconds, 4 percent of the remaining gap closes. The end
    // point slows as it nears and would not land exactly, which is why arrival is a range.
    if (end) end->SetPosition(end->position() + (TargetPosition() - end->position()) * (dt * endObjectSpeed));
    if (!IsArrive()) return;

    GameBlock* target = targetBlock.get();
    if (target) target->SetIDWhenActiveRainbow(changeID);
    const GameBlock* bomb = mainBlock.get();
    // The trigger is skipped when bomb and target share a cell or either has none.
    if (bomb && target && bomb->Tile() && target->Tile() && bomb->Tile() != target->Tile())
        target->SetAnimTrigger("TimeBomb");
    if (ParticleManager* particles = ParticleManager::GetInstance()) {
        const engine::Vec3 at = TargetPosition();
        particles->ShowParticle(EID::COLOR_BOMB, EColor::NONE, 1, end ? end->position() : at);
        particles->CreateRainbowActivePartice(at);
        particles->ShowParticle(EID::COLOR_BOMB, EColor::NONE, 2, at);
    }
    isArrived = true;
}

void RainbowLineController::Clear() {
    if (GameBlock* bomb = mainBlock.get()) bomb->SetEndLightning();
    if (engine::GameObject* g = whiteLine.get()) g->SetActive(false);
    if (engine::GameObject* g = colorLine.get()) g->SetActive(false);
    isClear = true;
}

}  // namespace game
