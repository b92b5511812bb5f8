#include "app/ProgramRunner.h"

#include <cstdio>

namespace app {

ProgramRunner::ProgramRunner(Options options, std::string argv0)
    : options_(std::move(options)), argv0_(std::move(argv0)) {}

int ProgramRunner::Run() { return RunHeadlessBoot(); }

int ProgramRunner::RunHeadlessBoot() { return 0; }

}  // namespace app
