#pragma once
// Placeholder for the tween runner stepped once per frame by the runtime.

namespace engine {

class TweenSystem {
public:
    void Tick(float dt, float unscaledDt) {}
    void Clear() {}
};

}  // namespace engine
