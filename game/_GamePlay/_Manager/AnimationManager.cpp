#include "_GamePlay/_Manager/AnimationManager.h"

namespace game {

namespace {
// Lowers AnimCount when the effect's routine ends in any way (done or stopped).
struct AnimCountRelease {
    ~AnimCountRelease() { AnimationManager::Lower(AnimationManager::AnimCount); }
};
}  // namespace

const AnimationManager& AnimationManager::Tunables() {
    if (const AnimationManager* m = GetInstance()) return *m;
    static const AnimationManager defaults;
    return defaults;
}

void AnimationManager::Lower(int& counter) {
    if (counter > 0) --counter;
}

void AnimationManager::ShowBomb_2(ECombine combine, EColor color, GameTile* cell) {
    switch (combine) {
        case ECombine::BIG_RHOMBUS:
        case ECombine::ACTIVE_GREATBOMB:
        case ECombine::RAINBOW_RAINBOW:
            ++AnimCount;
            EndCountedAfter(combineEffectTime);
            break;
        default: break;
    }
}

void AnimationManager::EndCountedAfter(float seconds) {
    if (StartCoroutine(EndCounted(seconds)) == 0) Lower(AnimCount);
}

engine::Routine AnimationManager::EndCounted(float seconds) {
    AnimCountRelease release;
    co_await engine::WaitForSeconds(seconds);
}

}  // namespace game
