#pragma once
// The running program as the platform sees it: its version text, and the platform's own way
// to end it. The desktop window stops at the end of the frame in which Quit() was asked.

#include <string>

namespace engine {

class Application {
public:
    static const std::string& version();
    static void SetVersion(std::string version);

    static void Quit();
    static bool QuitRequested();
    // Back to a running program (a new run, a test).
    static void Reset();
};

}  // namespace engine
