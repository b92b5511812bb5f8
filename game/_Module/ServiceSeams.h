#pragma once
// The stage's skip flag as seen from below the stage: the flight helper in this folder may not
// include the stage manager, so the stage manager installs a probe of its flag here when it
// wakes. With nothing installed (no stage running) the stage is not skipping.

#include <functional>

namespace game {

class ServiceSeams {
public:
    // The stage's skip mode; off when no stage is running.
    static bool IsStageSkipOn();
    static void SetStageSkipProbe(std::function<bool()> probe);

    // Back to nothing installed (tests).
    static void Reset();

private:
    static std::function<bool()>& SkipSlot();
};

}  // namespace game
