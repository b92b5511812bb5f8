/*
 * Keeps on each effect object the number of AnimCount units it still has to give back, tagged with
 * the counter's generation.
 */
#include "_GamePlay/CountedEffect.h"

#include "_GamePlay/_Manager/AnimationManager.h"
#include "engine/GameObject.h"

namespace game {

CountedEffect* CountedEffect::Hold(engine::GameObject* obj) {
    if (!obj) return nullptr;
    CountedEffect* hold = obj->GetComponent<CountedEffect>();
    if (!hold) hold = obj->AddComponent<CountedEffect>();
    if (hold->generation_ != AnimationManager::Generation()) hold->pending_ = 0;
    hold->generation_ = AnimationManager::Generation();
    ++hold->pending_;
    return hold;
}

bool CountedEffect::ReleaseOne() {
    if (pending_ <= 0) return false;
    --pending_;
    // A hold from an older generation still leaves pending_, so ReleaseAll comes to an end.
    if (generation_ == AnimationManager::Generation()) AnimationManager::AnimCount -= 1;
    return true;
}

void CountedEffect::ReleaseAll() {
    while (ReleaseOne()) {
    }
}

}  // namespace game
