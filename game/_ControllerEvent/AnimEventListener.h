#pragma once
// Receives the named animation events of effect templates and board objects. `EndAnim` is how
// a counted effect reports its end: an effect holding a share of AnimCount (CountedEffect)
// gives that share back, any other object lowers AnimCount by 1.

#include <string>

#include "engine/Component.h"

namespace game {

class AnimEventListener : public engine::Component {
public:
    void OnEvent(const std::string& event, const std::string& arg) override;

    void StartAnim() {}
    void EndAnim();
    void AnimStart(float t);
    void AnimStart_InAni();
    void AnimEnd_InAni();
    void PlayDoubleRainbowSound();
    void BigBombPop();
    void BigRainPop();
    void RocketPop();
    void BoardShaking(float time, float strong);
    void SetActiveFalse();
    void ShineItem();
    void Vibration();
};

}  // namespace game
