#pragma once
// Starts a stage in the current runtime: the run-wide services, the stage scene and the
// chosen stage number (shared by the desktop window, screenshots and headless runs).

#include <cstdint>

namespace app {

class StageSession {
public:
    static void Begin(int stage, std::uint32_t seed, bool automaticPlayer);
};

}  // namespace app
