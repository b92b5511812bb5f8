#pragma once
// A stage played by a person in the desktop window.

#include <cstdint>
#include <string>

namespace app {

class DesktopStage {
public:
    static constexpr long kRefusalShownFrames = 4 * 60;  // "cannot be opened", then back

    // False (with the reason) when no window can be opened. A refused stage is left on its
    // own after showing why; StageSession::Refusal() then still says why.
    static bool Play(int stage, std::uint32_t seed, std::string* why);
    // A scene change to anything but a stage is under way (the loading screen covers).
    static bool LeavesForTheMap();
};

}  // namespace app
