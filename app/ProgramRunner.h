#pragma once
// Runs the program for parsed options. The headless runs (a stage played by the automatic
// player, the automatic test run) are here; the runs that draw (the desktop window, the
// editor, screenshots) are in WindowRuns, which links SDL, and use Prepare and
// RunHeadlessStage from here.

#include <string>

#include "app/CommandLine.h"

namespace app {

class ProgramRunner {
public:
    ProgramRunner(Options options, std::string argv0);

    // Prepare, then the headless run the options ask for.
    int Run();
    // Points the assets and the player's data folder where the options say. 0 when done, else
    // the exit status (2: the assets folder is missing, said on one line).
    int Prepare();
    int RunHeadlessStage(int stage);

    const Options& options() const { return options_; }

private:
    int RunAutoTest();

    Options options_;
    std::string argv0_;
};

}  // namespace app
