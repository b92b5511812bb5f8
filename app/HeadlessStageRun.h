#pragma once
// Plays one stage headless with the automatic player (the hinted move at every rest) and
// reports the outcome as one JSON line.

#include <cstdint>
#include <string>
#include <vector>

namespace app {

struct StageRunResult {
    int stage = 0;
    std::uint32_t seed = 0;
    std::string result;  // "clear", "fail", "stalled" or "refused"
    int movesUsed = 0;
    int score = 0;
    int stars = 0;
    long frames = 0;
    std::vector<int> missionsLeft;
    std::vector<std::string> busy;  // what was still running when a run stalled
    std::string reason;             // why the stage was refused: the file and the field

    std::string ToJson() const;
};

class HeadlessStageRun {
public:
    static constexpr long kDefaultMaxFrames = 60L * 60 * 30;  // half an hour of play

    // Runs in the current runtime: loads the stage scene and steps it to a result.
    static StageRunResult Play(int stage, std::uint32_t seed, long maxFrames);
};

}  // namespace app
