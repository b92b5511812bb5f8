#pragma once
// The whole game in the desktop window: the boot with its gauge, the world map, a stage chosen
// there and back to the map. Until the stage-end popups exist, Escape in a stage goes back to
// the map (after a clear its stars are stored already).

#include <cstdint>
#include <string>

namespace app {

class DesktopGame {
public:
    // False (with the reason) when no window can be opened.
    static bool Play(std::uint32_t seed, std::string* why);
    // Asked after each frame in a stage: whether the player leaves it for the map now.
    static bool LeavesStage(long& refusedFrames);
};

}  // namespace app
