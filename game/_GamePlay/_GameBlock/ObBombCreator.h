#pragma once
// The bomb creator: worn down to its last hit point and hit once more, it throws three
// lightning bolts that turn random normal blocks into line bombs, then recharges to 4. Hits
// while it throws are ignored; it is never removed by its own hits.

#include <memory>
#include <vector>

#include "_GamePlay/_GameBlock/ObstacleBlock.h"
#include "_GamePlay/_Tutorial/Highlight.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Vector.h"

namespace game {

class ObBombCreator : public ObstacleBlock {
public:
    // A material whose texture scrolls while the creator throws.
    struct ScrollMaterial {
        engine::Vec2 mainTexOffset{0, 0};
    };

    static constexpr int kTargets = 3;
    static constexpr int kChargedHp = 4;
    static constexpr float kBoltSeconds = 0.42f;
    static constexpr float kScrollStep = 0.167f;

    engine::Handle<engine::SpriteRenderer> mainRenderer;
    engine::Handle<Highlight> highlight;
    std::vector<std::shared_ptr<ScrollMaterial>> LightningMat;
    float DelayTime = 0.07f;
    bool isActive = false;
    float lineTimer = 0;

    void Init() override;
    void FixedUpdate() override;
    void BombPop() override;
    void SidePop(EColor sideColor, EDirection direction) override;
    void Clear() override;
    void ActiveAbility() override;
    void SetHighlight(bool value) override;

private:
    void Hit();
    engine::Routine Throw();
    void EndThrow();
    engine::RoutineId throwRoutine_ = 0;
    std::vector<engine::Handle<engine::GameObject>> lines_;
};

}  // namespace game
