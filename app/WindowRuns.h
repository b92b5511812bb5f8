#pragma once
// The runs that draw: the whole game or one stage in the desktop window, the stage editor,
// and screenshots drawn offscreen. They link SDL, so only the window program (game-window)
// carries them; the headless program starts that one for them (WindowProgram).

#include "app/CommandLine.h"

namespace app {

class WindowRuns {
public:
    // A WindowRun: prepares the assets and data folders as ProgramRunner does, then draws.
    static int Run(const Options& options, int argc, char** argv);
};

}  // namespace app
