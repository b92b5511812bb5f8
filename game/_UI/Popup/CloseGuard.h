#pragma once
// The short guard after a popup opens during which it cannot be closed, so the touch that
// opened it never closes it too. Counted at the end of each frame in frame time.

#include "engine/Component.h"
#include "engine/Routine.h"

namespace game {

class CloseGuard {
public:
    explicit CloseGuard(float seconds) : seconds_(seconds) {}

    // Restarts the guard as a routine of `owner`; `passed()` turns true once it has run out.
    void Start(engine::Component& owner);
    bool passed() const { return passed_; }

private:
    engine::Routine Run();
    float seconds_;
    float timer_ = 0;
    bool passed_ = false;
};

}  // namespace game
