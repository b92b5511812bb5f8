#pragma once
// What the program asks of the device: the frame rate it aims at, vertical sync and whether
// the screen may sleep. The desktop window steps its own fixed frames; these record the
// request (a phone back-end would pass them on). Also the program's version text, and the
// platform's own way to end it: the desktop window stops at the end of the frame in which
// Quit() was asked. The platform also says when the program goes to the background and comes
// back (SetPaused): the desktop window when it is minimised or loses the focus, and back.

#include <string>

namespace engine {

class Application {
public:
    static inline int targetFrameRate = -1;  // -1: the platform's default
    static inline int vSyncCount = 1;        // 0: off
    static inline bool neverSleep = false;   // the screen's sleep time-out is off

    static const std::string& version() { return version_; }
    static void SetVersion(std::string version) { version_ = std::move(version); }

    static void Quit();
    static bool QuitRequested() { return quit_; }

    // Only a change is passed on: every enabled component of an active object gets
    // OnApplicationPause(paused) at once (components made by a callback wait for the next one).
    static void SetPaused(bool paused);
    static bool IsPaused() { return paused_; }

    static void Reset() {
        targetFrameRate = -1;
        vSyncCount = 1;
        neverSleep = false;
        quit_ = false;
        paused_ = false;
    }

private:
    static inline std::string version_ = "1.0.0";
    static inline bool quit_ = false;
    static inline bool paused_ = false;
};

}  // namespace engine
