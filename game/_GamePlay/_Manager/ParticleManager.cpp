#include "_GamePlay/_Manager/ParticleManager.h"

#include "engine/SpriteRenderer.h"

namespace game {

namespace {
constexpr float kHalfCell = 0.4f;
}

engine::GameObject* ParticleManager::CreateParticles(engine::Vec3 position, EDirection side) {
    engine::GameObject* piece = engine::GameObject::Create("HintEdge", gameObject());
    const bool across = side == EDirection::UP || side == EDirection::DOWN;
    const float dx = side == EDirection::LEFT ? -kHalfCell : side == EDirection::RIGHT ? kHalfCell : 0;
    const float dy = side == EDirection::UP ? kHalfCell : side == EDirection::DOWN ? -kHalfCell : 0;
    piece->SetPosition({position.x + dx, position.y + dy, position.z});
    auto* r = piece->AddComponent<engine::SpriteRenderer>();
    r->sprite = engine::Sprite::Make("hint:edge");
    r->size = across ? engine::Vec2{0.8f, 0.08f} : engine::Vec2{0.08f, 0.8f};
    r->sortingOrder = 2000;
    return piece;
}

void ParticleManager::DestroyParticle(engine::GameObject* piece) {
    if (piece) engine::GameObject::Destroy(piece);
}

}  // namespace game
