#pragma once
// The program's command line: parsing and the dispatch to desktop or headless runs.

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    bool editor = false;  // the stage editor instead of the game
    std::optional<int> stage;
    std::optional<unsigned> seed;
    std::optional<long> maxFrames;
    std::optional<std::string> screenshot;
    bool map = false;  // the screenshot shows the world map instead of a stage
    bool intro = false;  // the map's screenshot on the first arrival, with the title intro
    std::optional<long> frames;
    std::optional<std::string> assetsDir;
    std::optional<std::string> dataDir;
    bool help = false;  // print the usage and stop
    // The automatic test run over stages first..last, `count` tries each.
    std::optional<std::pair<int, int>> autoTest;
    std::optional<int> count;
};

struct ParseResult {
    std::optional<Options> options;
    std::string error;  // one line naming the bad argument when options is empty
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);

// The usage text `--help` prints.
const char* UsageText();

// Whether the options ask for a run that draws: the desktop window, the editor or a screenshot.
bool NeedsWindow(const Options& options);

// Runs a drawing run: in this program (WindowRuns::Run, which links SDL) or by starting the
// window program beside it (WindowProgram::Start). Returns the exit status.
using WindowRun = int (*)(const Options& options, int argc, char** argv);

// Parses the arguments and runs the program; drawing runs go to windowRun.
int RunProgram(int argc, char** argv, WindowRun windowRun);

}  // namespace app
