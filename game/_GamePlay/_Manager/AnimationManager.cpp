#include "_GamePlay/_Manager/AnimationManager.h"

namespace game {

const AnimationManager& AnimationManager::Tunables() {
    if (const AnimationManager* m = GetInstance()) return *m;
    static const AnimationManager defaults;
    return defaults;
}

}  // namespace game
