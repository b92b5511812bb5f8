#pragma once
// Runs the program for parsed options: the desktop window, or a headless run.

#include <string>

#include "app/CommandLine.h"

namespace app {

class ProgramRunner {
public:
    ProgramRunner(Options options, std::string argv0);
    int Run();

private:
    int RunHeadlessStage(int stage);
    int RunScreenshot();
    int RunDesktop();
    int RunEditor();

    Options options_;
    std::string argv0_;
};

}  // namespace app
