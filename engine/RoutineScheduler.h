#pragma once
// Runs the routines of every component in start order, at the two points of the frame where
// routines resume (after Update, and at the end of the frame).

#include <cstdint>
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

    // The frame's clock, set once at the start of every frame: the passes below resume against
    // it, and a routine that starts a wait measures it from here. Owners stop their routines
    // themselves (on disable and destroy), so every entry still held may run.
    void SetClock(long frame, double time, double realTime);
    // Sets the clock back to frame 0 at time 0; every waiting routine keeps the wait it has left.
    void RestartClock();
    void ResumeAfterUpdate() { ResumePass(false); }
    void ResumeEndOfFrame();

    size_t Count() const;

    // Where the awaitables record their waits.
    static RoutineScheduler* Current();
    static void SetCurrent(RoutineScheduler* s);
    long frame() const { return frame_; }
    double time() const { return time_; }
    double realTime() const { return realTime_; }
    bool inEndOfFrame() const { return inEndOfFrame_; }

private:
    void ResumePass(bool endOfFrame);
    bool Ready(const RoutineEntry& e, bool endOfFrame) const;
    // Works out due_[i] again from the wait entries_[i] holds now.
    void Rekey(size_t i);
    void Resume(RoutineEntry& e);
    void Finish(RoutineEntry& e);
    void Compact();

    static void OwnerBit(const void* owner, size_t& word, std::uint64_t& bit) {
        const std::uint64_t h = (reinterpret_cast<std::uintptr_t>(owner) >> 4) * 0x9E3779B97F4A7C15ull;
        word = static_cast<size_t>(h >> 62);
        bit = std::uint64_t{1} << ((h >> 56) & 63);
    }

    std::vector<std::unique_ptr<RoutineEntry>> entries_;
    // For each entry, in the same order: a time before which it cannot be ready in a pass
    // after Update. A wait for seconds of game time keeps its end here, so the pass passes it
    // over on this number alone; every other wait keeps minus infinity and is asked in full.
    // It reads the entry's wait and its end, which change only while the entry resumes (its
    // awaitable writes them), and in RestartClock: both work it out again. A finished entry
    // is never ready, whatever its number says.
    std::vector<double> due_;
    // A bit for each owner of a routine held, by a hash of its address (one bit may stand for
    // several owners): StopAll for an owner whose bit is clear has nothing to stop. Set by
    // Start, worked out again by Compact.
    std::uint64_t owners_[4] = {};
    // Some routine may wait for the end of the frame: set after a resume that began such a
    // wait, worked out again by each end-of-frame pass, which has nothing to do without one.
    bool endOfFrameWaits_ = false;
    std::vector<std::unique_ptr<RoutineEntry>> spare_;  // finished entries, reused by Start
    RoutineId nextId_ = 1;
    int depth_ = 0;
    bool finished_ = false;  // an entry finished since the last compaction
    long frame_ = 0;
    double time_ = 0;
    double realTime_ = 0;
    bool inEndOfFrame_ = false;
};

}  // namespace engine
