#pragma once
// The editor's automatic test run without a window: every stage of a range is played `count`
// times by the automatic player (the hinted move at every rest), each try counted in the
// stage's record; after each stage the report "TestStage FIRST.json" in the working directory
// is rewritten with every record so far, and one JSON line per stage is printed:
//   {"stage":N,"tries":9,"clears":7,"fails":2,"moves_left":[3,5,...],"stars":[3,2,...],"stalls":0}
// ("stars" holds the stars each clear earned, in the order of "moves_left").
// A stage whose record is refused prints {"stage":N,"result":"refused","reason":"..."} and
// gets no record. Try k of a stage plays with seed S + k.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace app {

struct AutoTestRange {
    int first = 1;
    int last = 1;
    int count = 9;
    std::uint32_t seed = 1;
    long maxFrames = 0;  // 0: the headless run's default
};

class AutoTestRun {
public:
    // Runs in the current runtime; lines go to `out`, the report to `folder`. Returns the
    // program's exit status: 0, or 1 when the report could not be written.
    static int Run(const AutoTestRange& range, const std::filesystem::path& folder,
                   const std::function<void(const std::string&)>& out);
};

}  // namespace app
