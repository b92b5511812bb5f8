#pragma once
// Starts a stage in the current runtime: the run-wide services, the stage scene and the chosen
// stage number, from a clean set of process-wide values (shared by the desktop window,
// screenshots, headless runs and the tests that play a whole stage).

#include <cstdint>

namespace game {

class StageSession {
public:
    static void Begin(int stage, std::uint32_t seed, bool automaticPlayer);
};

}  // namespace game
