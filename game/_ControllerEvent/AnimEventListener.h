#pragma once
// Receives the named animation events of effect templates and board objects. `EndAnim` is how
// a counted effect reports its end.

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

    // How many times the board was asked to shake (the shake itself comes with the camera
    // effects); kept for tests.
    static inline int ShakeRequests = 0;
};

}  // namespace game
