#pragma once
// Starts a stage in the current runtime: the run-wide services, the stage scene and the chosen
// stage number, from a clean set of process-wide values (shared by the desktop window,
// screenshots, headless runs and the tests that play a whole stage).

#include <cstdint>
#include <optional>
#include <string>

namespace game {

class StageSession {
public:
    static void Begin(int stage, std::uint32_t seed, bool automaticPlayer);
    // Once the stage has started: why it was refused (its record names the file and field at
    // fault), or nothing when it plays. A refused stage is never played on another board;
    // every runner (window, headless run, automatic test run) reports it as refused.
    static std::optional<std::string> Refusal();
};

}  // namespace game
