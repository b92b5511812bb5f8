/*
 * Keeps the shared state of an object that covers several cells: a damage flag per cell, keyed by
 * board position, and helpers for its parts, animator and particles. Setting builds the flags for
 * a placement and EndBomb lowers them again.
 */
#include "_GamePlay/_GameBlock/BigObject.h"

#include "_GamePlay/_Manager/ParticleManager.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"

namespace game {

void BigObject::Setting(EColor color, Vector2Int leftTop, Vector2Int size_) {
    size = size_;
    leftTopPosition = leftTop;
    // Cells of an earlier placement must not linger. A 2 x 3 object at (4, 1) gets six keys, (4,
    // 1) to (5, 3).
    isDamaged.clear();
    for (int i = 0; i < size.x; ++i)
        for (int j = 0; j < size.y; ++j) isDamaged[{leftTop.x + i, leftTop.y + j}] = false;
    IsEndAnim = true;
}

void BigObject::EndBomb() {
    // The keys stay, so the map still lists the covered cells.
    for (auto& [cell, damaged] : isDamaged) damaged = false;
    isDamagedOnce = false;
}

std::vector<BigObjectSub*> BigObject::ActiveParts() const {
    std::vector<BigObjectSub*> out;
    for (const auto& h : subParts)
        if (BigObjectSub* part = h.get(); part && part->IsActive()) out.push_back(part);
    return out;
}

void BigObject::Trigger(const std::string& name) {
    engine::Animator* a = gameObject()->GetComponent<engine::Animator>();
    if (a && a->controller() && a->controller()->FindParameter(name) >= 0) a->SetTrigger(name);
}

void BigObject::ShowParticle(EID id, int index) const {
    if (ParticleManager* particles = ParticleManager::GetInstance())
        particles->ShowParticle(id, EColor::NONE, index, gameObject()->position());
}

}  // namespace game
