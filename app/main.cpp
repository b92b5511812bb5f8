#include "app/CommandLine.h"
#include "app/WindowProgram.h"

// The program `game`: headless runs here, drawing runs in the window program beside it.
int main(int argc, char** argv) { return app::RunProgram(argc, argv, app::WindowProgram::Start); }
