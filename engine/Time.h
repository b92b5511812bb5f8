#pragma once
// The virtual clocks of the running frame. Game time is scaled by timeScale; unscaled time
// follows the frame steps as they are. Neither reads the real clock.

namespace engine {

class Time {
public:
    static float deltaTime();          // the fixed step inside FixedUpdate
    static float unscaledDeltaTime();
    static double time();              // game time at the start of this frame
    static double unscaledTime();
    static double realtimeSinceStartup();
    static float timeScale();
    static void SetTimeScale(float s);
    static float fixedDeltaTime();
    static long frameCount();
};

}  // namespace engine
