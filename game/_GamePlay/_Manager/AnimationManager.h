#pragma once
// The board's effect counters and movement tunables. Whoever starts a counted effect raises its
// counter by 1 and the effect lowers it by 1 when it ends; the turn loop and the board routines
// wait for 0. The effects themselves live with the presentation.

#include "_Module/Singleton.h"

namespace game {

class AnimationManager : public Singleton<AnimationManager> {
public:
    static inline int AnimCount = 0;
    static inline int RainbowCount = 0;
    static inline int FactionCount = 0;
    static inline int AutoTargetBombCount = 0;

    // Scene tunables (these are the values of construction).
    float dropStartSpeed = 5;
    float dropAcc = 11;
    float dropMaxSpeed = 8;
    float movingRange = 0.1f;
    float swapSpeed = 0.2f;
    float createBlockTime = 0.1f;

    static void Clear() { AnimCount = RainbowCount = FactionCount = AutoTargetBombCount = 0; }
    // The scene's tunables, or the construction values when the scene has no manager.
    static const AnimationManager& Tunables();
};

}  // namespace game
