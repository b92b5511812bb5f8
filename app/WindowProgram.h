#pragma once
// The headless program's way to the runs that draw: it starts the window program
// (game-window, built beside it) in its place with the same arguments. Only that program
// loads SDL and the libraries behind it, so headless runs start without them.

#include <filesystem>

#include "app/CommandLine.h"

namespace app {

class WindowProgram {
public:
    static constexpr const char* kFileName = "game-window";

    // A WindowRun: replaces this process with the window program. Returns only when that
    // fails: the desktop game and stage then play headless, as without a display; the editor
    // and screenshots fail with status 1. Either way the reason is said on one line.
    static int Start(const Options& options, int argc, char** argv);

    // The window program beside the running one (empty when the running one is not found).
    static std::filesystem::path Path();
};

}  // namespace app
