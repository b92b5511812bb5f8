#pragma once
// A faction piece: one of up to three groups (etc 0-2). Hits wear it down to 0, where it stays;
// when every piece of its group is at 0 the obstacle phase breaks the whole group: each piece
// plays "Destroy" (held in AnimationManager::FactionCount) and leaves at the animation's end.

#include <string>

#include "_GamePlay/_GameBlock/ObstacleBlock.h"

namespace game {

class ObstacleFaction : public ObstacleBlock {
public:
    static constexpr int kLastGroup = 2;

    engine::Handle<engine::SpriteRenderer> mainRenderer;
    engine::Handle<engine::Animator> factionAnimator;

    void Init() override;
    void Setting(EColor color_, EID id_, int hp_, int etc_) override;
    void BombPop() override;
    void SidePop(EColor sideColor, EDirection direction) override;
    // The obstacle phase raises FactionCount by 1 for each piece it calls this on.
    void ActiveAbility() override;
    void Clear() override;
    // The event at the end of "Destroy".
    void EndDestroyAnim();

    void OnEvent(const std::string& event, const std::string& arg) override;
    // Destroyed while breaking: its end will not come, so it gives back its hold.
    void OnDestroy() override;

private:
    bool destroying_ = false;
};

}  // namespace game
