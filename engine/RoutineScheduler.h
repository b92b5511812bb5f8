#pragma once
// Runs the routines of every component in start order, at the two points of the frame where
// routines resume (after Update, and at the end of the frame).

#include <memory>
#include <vector>

#include "engine/Routine.h"

namespace engine {

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineId Start(const void* owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const void* owner);
    bool IsRunning(RoutineId id) const;
    void Clear();

    // `alive(owner)` tells whether the owner may still run routines.
    template <class Alive>
    void ResumeAfterUpdate(long frame, double time, double realTime, Alive alive) {
        ResumePass(frame, time, realTime, false, alive);
    }
    template <class Alive>
    void ResumeEndOfFrame(long frame, Alive alive) {
        ResumePass(frame, 0, 0, true, alive);
    }

    size_t Count() const;

    // Where the awaitables record their waits.
    static RoutineScheduler* Current();
    static void SetCurrent(RoutineScheduler* s);
    long frame = 0;
    double time = 0;
    double realTime = 0;
    bool inEndOfFrame = false;

private:
    template <class Alive>
    void ResumePass(long frame, double time, double realTime, bool endOfFrame, Alive& alive) {
        const size_t n = entries_.size();  // routines started during the pass wait their turn
        for (size_t i = 0; i < n; ++i) {
            RoutineEntry* e = entries_[i].get();
            if (e->done) continue;
            if (!alive(e->owner)) {
                Finish(*e);
                continue;
            }
            if (!Ready(*e, frame, time, realTime, endOfFrame)) continue;
            Resume(*e);
        }
        Compact();
    }
    static bool Ready(const RoutineEntry& e, long frame, double time, double realTime,
                      bool endOfFrame);
    void Resume(RoutineEntry& e);
    void Finish(RoutineEntry& e);
    void Compact();

    std::vector<std::unique_ptr<RoutineEntry>> entries_;
    RoutineId nextId_ = 1;
    int depth_ = 0;
};

}  // namespace engine
