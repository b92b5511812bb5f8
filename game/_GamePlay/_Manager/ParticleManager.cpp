/*
 * Creates particle objects from named templates: piece effects looked up by id, colour and hit
 * points, and hint arrows set beside a position. Creation can fail and then gives null, which
 * DestroyParticle accepts.
 */
#include "_GamePlay/_Manager/ParticleManager.h"

#include "engine/Templates.h"

namespace game {

// The hit points are the index into the names of an entry, so hp 2 needs a list of at least three.
// A matching entry whose list is too short is passed over and the search goes on. The pointer
// leads into particles and holds only while that list is unchanged.
const std::string* ParticleManager::FindParticle(EID id, EColor color, int hp) const {
    if (hp < 0) return nullptr;
    const auto at = static_cast<std::size_t>(hp);
    for (const ParticlePrefab& entry : particles) {
        if (entry.id != id) continue;
        for (const ParticleColorMatrix& colour : entry.particleColors)
            if (colour.color == color && at < colour.particleObj.size()) return &colour.particleObj[at];
    }
    return nullptr;
}

void ParticleManager::ShowParticle(EID id, EColor color, int hp, engine::Vec3 position) {
    if (const std::string* name = FindParticle(id, color, hp)) NewAt(*name, position, particleTransform.get());
}

engine::GameObject* ParticleManager::NewAt(const std::string& name, engine::Vec3 position, engine::GameObject* parent) {
    if (name.empty()) return nullptr;
    engine::GameObject* obj = engine::Templates::Instantiate(name, parent);
    if (obj) obj->SetPosition(position);
    return obj;
}

engine::GameObject* ParticleManager::CreateParticles(engine::Vec3 position, EDirection direction) {
    engine::GameObject* arrow = engine::Templates::Instantiate(hintParticle, gameObject());
    if (!arrow) return nullptr;
    arrow->SetPosition(position);
    switch (direction) {
        case EDirection::UP:
            // Each case starts again from the given position. The template is used unturned for
            // UP, and the other directions rotate it to match; any other value leaves it at the
            // position itself.
            arrow->SetPosition({position.x, position.y + kHintOffset, position.z});
            break;
        case EDirection::LEFT:
            arrow->SetPosition({position.x - kHintOffset, position.y, position.z});
            arrow->SetLocalRotationZ(90);
            break;
        case EDirection::RIGHT:
            arrow->SetPosition({position.x + kHintOffset, position.y, position.z});
            arrow->SetLocalRotationZ(-90);
            break;
        case EDirection::DOWN:
            arrow->SetPosition({position.x, position.y - kHintOffset, position.z});
            arrow->SetLocalRotationZ(180);
            break;
        default: break;
    }
    return arrow;
}

void ParticleManager::DestroyParticle(engine::GameObject* piece) {
    if (piece) engine::GameObject::Destroy(piece);
}

}  // namespace game
