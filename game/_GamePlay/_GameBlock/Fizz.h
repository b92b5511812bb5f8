#pragma once
// The fizz: worn down like a box to its last hit point; the hit that would take that point arms
// it instead, and it explodes (the FIZZ blast) when its "Destroy" animation ends. Armed, it
// ignores every hit. The animation holds the turn loop through AnimationManager::AnimCount.

#include <string>

#include "_GamePlay/_GameBlock/ObstacleBlock.h"

namespace game {

class Fizz : public ObstacleBlock {
public:
    engine::Handle<engine::SpriteRenderer> fizzRender;
    bool isBomb = false;

    void Init() override;
    void BombPop() override;
    void SidePop(EColor sideColor, EDirection direction) override;
    void Clear() override;
    // The event at the end of "Destroy".
    void ActiveBomb();

    void OnEvent(const std::string& event, const std::string& arg) override;

private:
    // False when the hit is one for the ordinary rules.
    bool ArmInstead();
};

}  // namespace game
