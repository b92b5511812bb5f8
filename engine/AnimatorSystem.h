#pragma once
// Placeholder for the animator runner stepped once per frame by the runtime.

namespace engine {

class AnimatorSystem {
public:
    void Tick(float dt) {}
    void Clear() {}
};

}  // namespace engine
