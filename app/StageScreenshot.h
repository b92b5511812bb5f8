#pragma once
// Renders a frame of a stage to a PNG without a window.

#include <cstdint>
#include <string>

namespace app {

class StageScreenshot {
public:
    static constexpr int kWidth = 720;
    static constexpr int kHeight = 1280;  // the phone's 9:16
    // Starts the stage, steps `frames` frames without input, then draws the frame.
    static bool Write(const std::string& file, int stage, long frames, std::uint32_t seed);
    // Boots the game to the world map as after a stage (no title intro; with `firstArrival` as
    // straight from the boot, with it), steps `frames` frames without input, then draws the frame.
    static bool WriteMap(const std::string& file, long frames, std::uint32_t seed, bool firstArrival = false);
};

}  // namespace app
