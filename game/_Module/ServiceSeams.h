#pragma once
// Stand-in for the stage's skip flag until the stage manager provides it: the flight helper
// reads it only through here, so wiring the real flag in touches this class alone.
// With nothing installed the stage is not skipping.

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
