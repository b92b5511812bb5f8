#pragma once
// What the program asks of the device: the frame rate it aims at, vertical sync and whether
// the screen may sleep. The desktop window steps its own fixed frames; these record the
// request (a phone back-end would pass them on).

namespace engine {

class Application {
public:
    static inline int targetFrameRate = -1;  // -1: the platform's default
    static inline int vSyncCount = 1;        // 0: off
    static inline bool neverSleep = false;   // the screen's sleep time-out is off

    static void Reset() {
        targetFrameRate = -1;
        vSyncCount = 1;
        neverSleep = false;
    }
};

}  // namespace engine
