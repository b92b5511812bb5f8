#include "app/CommandLine.h"
#include "app/WindowRuns.h"

// The window program `game-window`: every run, drawing runs included (the program `game`
// starts it for those).
int main(int argc, char** argv) { return app::RunProgram(argc, argv, app::WindowRuns::Run); }
