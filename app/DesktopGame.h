#pragma once
// The whole game in the desktop window: the boot with its gauge, the world map, a stage chosen
// there and back to the map. In a stage the back key pauses; the pause popup's map button goes
// back to the map and its replay plays the stage again; so do the results' own buttons.

#include <cstdint>
#include <string>

namespace app {

class DesktopGame {
public:
    // False (with the reason) when no window can be opened.
    static bool Play(std::uint32_t seed, std::string* why);
    // One stay in a stage scene, as the window sees it.
    struct StageVisit {
        long refusedFrames = 0;
        bool leaving = false;     // the scene change has been asked for
    };
    // Asked after each frame: whether the window takes the player from the stage to the map
    // now (a refused stage, after showing why). The popups' own ways out (map, replay, next
    // stage) pass the loading screen by themselves. The back key closes a test advertisement.
    static bool LeavesStage(StageVisit& visit);
};

}  // namespace app
