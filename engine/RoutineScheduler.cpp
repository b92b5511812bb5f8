/*
 * Keeps the waiting routines in start order and, at two points of a frame, resumes those whose
 * wait is over. The passes choose by the clock set with SetClock and by the wait that the
 * routine's last awaitable wrote into its entry. Finishing marks an entry done and frees its
 * coroutine; the entry leaves the list later, in Compact, once no resume is on the call stack.
 * due_ runs parallel to entries_, so both must grow, move and shrink together.
 */
#include "engine/RoutineScheduler.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {
RoutineScheduler* g_current = nullptr;
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

RoutineScheduler* RoutineScheduler::Current() { return g_current; }
void RoutineScheduler::SetCurrent(RoutineScheduler* s) { g_current = s; }

RoutineScheduler::~RoutineScheduler() { Clear(); }

// Runs the routine at once up to its first wait, before the caller has its id. An empty routine
// gives 0, which Stop ignores.
RoutineId RoutineScheduler::Start(const void* owner, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return 0;
    std::unique_ptr<RoutineEntry> entry;
    if (spare_.empty()) {
        entry = std::make_unique<RoutineEntry>();
    } else {
        entry = std::move(spare_.back());
        spare_.pop_back();
        *entry = RoutineEntry{};
    }
    RoutineEntry* e = entry.get();
    e->id = nextId_++;
    e->owner = owner;
    size_t word;
    std::uint64_t bit;
    OwnerBit(owner, word, bit);
    owners_[word] |= bit;
    e->root = h;
    e->top = h;
    h.promise().entry = e;
    entries_.push_back(std::move(entry));
    due_.push_back(-std::numeric_limits<double>::infinity());
    // No compaction can run while it resumes (depth_ is up), so its place holds.
    const size_t at = entries_.size() - 1;
    RoutineId id = e->id;
    Resume(*e);
    Rekey(at);
    return id;
}

void RoutineScheduler::Rekey(size_t i) {
    const RoutineEntry& e = *entries_[i];
    due_[i] = e.wait == WaitKind::Seconds ? e.until : -std::numeric_limits<double>::infinity();
}

void RoutineScheduler::SetClock(long frame, double time, double realTime) {
    frame_ = frame;
    time_ = time;
    realTime_ = realTime;
}

void RoutineScheduler::ResumeEndOfFrame() {
    if (!endOfFrameWaits_) {  // no routine waits for this point
        Compact();
        return;
    }
    inEndOfFrame_ = true;
    // Cleared before the pass, which sets it again for waits that remain or begin in it.
    endOfFrameWaits_ = false;
    ResumePass(true);
    inEndOfFrame_ = false;
}

void RoutineScheduler::ResumePass(bool endOfFrame) {
    const size_t n = entries_.size();  // routines started during the pass wait their turn
    // Ready's own test of a wait for seconds, on the kept ends.
    const double now = endOfFrame ? std::numeric_limits<double>::infinity() : time_ + kTimeEpsilon;
    for (size_t i = 0; i < n; ++i) {
        if (!(now >= due_[i])) continue;
        // Starts during a resume may move the vector's storage, but the entry itself stays where
        // it is.
        RoutineEntry* e = entries_[i].get();
        if (e->done) continue;
        if (!Ready(*e, endOfFrame)) {
            if (e->wait == WaitKind::EndOfFrame) endOfFrameWaits_ = true;  // a later frame's
            continue;
        }
        Resume(*e);
        Rekey(i);
    }
    Compact();
}

// The frame test is strict: a wait begun in frame 5, even of zero seconds, ends in frame 6 at the
// earliest. End-of-frame waits go by fireFrame instead.
inline bool RoutineScheduler::Ready(const RoutineEntry& e, bool endOfFrame) const {
    const long frame = frame_;
    const double time = time_, realTime = realTime_;
    switch (e.wait) {
        case WaitKind::None:
            return !endOfFrame;
        case WaitKind::Seconds:
            return !endOfFrame && frame > e.frameSet && time + kTimeEpsilon >= e.until;
        case WaitKind::RealSeconds:
            return !endOfFrame && frame > e.frameSet && realTime + kTimeEpsilon >= e.until;
        case WaitKind::NextFrame:
            return !endOfFrame && frame > e.frameSet;
        case WaitKind::EndOfFrame:
            return endOfFrame && frame >= e.fireFrame;
        case WaitKind::Until:
            return !endOfFrame && frame > e.frameSet && e.condition && e.condition();
    }
    return false;
}

void RoutineScheduler::Resume(RoutineEntry& e) {
    e.running = true;
    ++depth_;
    // Reset before resuming, since the routine writes its next wait while it runs.
    e.wait = WaitKind::None;
    e.top.resume();
    --depth_;
    e.running = false;
    if (e.wait == WaitKind::EndOfFrame) endOfFrameWaits_ = true;
    std::exception_ptr error;
    // Taken before Finish destroys the frame that holds it.
    if (e.done && e.root && e.root.promise().error) error = e.root.promise().error;
    if (e.done || e.stopRequested) Finish(e);
    if (error) std::rethrow_exception(error);
}

// A routine that stops itself is still executing, and its frame can't be destroyed then; the
// request is kept and Resume finishes it after it suspends. Destroying the root also destroys the
// nested routines its frame owns.
void RoutineScheduler::Finish(RoutineEntry& e) {
    if (e.running) {
        e.stopRequested = true;
        return;
    }
    e.done = true;
    finished_ = true;
    e.condition = nullptr;
    if (e.root) {
        Routine::Handle r = e.root;
        e.root = {};
        e.top = {};
        r.destroy();
    }
}

void RoutineScheduler::Stop(RoutineId id) {
    if (id == 0) return;  // no routine (a start that was refused)
    for (auto& e : entries_)
        if (e->id == id && !e->done) Finish(*e);
    Compact();
}

void RoutineScheduler::StopAll(const void* owner) {
    if (entries_.empty()) return;
    size_t word;
    std::uint64_t bit;
    OwnerBit(owner, word, bit);
    if (!(owners_[word] & bit)) return;
    for (auto& e : entries_)
        if (e->owner == owner && !e->done) Finish(*e);
    Compact();
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    for (const auto& e : entries_)
        if (e->id == id) return !e->done && !e->stopRequested;
    return false;
}

// Keeps start order: of A, finished B and C, the list becomes A, C and B goes to spare_. Owner
// bits are rebuilt because one bit may serve several owners.
void RoutineScheduler::Compact() {
    if (depth_ > 0 || !finished_) return;
    finished_ = false;
    // Finished entries are kept for the next starts.
    size_t kept = 0;
    std::uint64_t owners[4] = {};
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i]->done && !entries_[i]->running) {
            spare_.push_back(std::move(entries_[i]));
        } else {
            size_t word;
            std::uint64_t bit;
            OwnerBit(entries_[i]->owner, word, bit);
            owners[word] |= bit;
            if (kept != i) {
                entries_[kept] = std::move(entries_[i]);
                due_[kept] = due_[i];
            }
            ++kept;
        }
    }
    entries_.resize(kept);
    due_.resize(kept);
    std::copy(std::begin(owners), std::end(owners), std::begin(owners_));
}

// Shifts by the old clock before it is zeroed: an end at 12.5 seen at time 10 becomes 2.5, and a
// wait begun 2 frames ago gets frameSet -2.
void RoutineScheduler::RestartClock() {
    for (auto& e : entries_) {
        e->until -= e->wait == WaitKind::RealSeconds ? realTime_ : time_;
        e->frameSet -= frame_;
        e->fireFrame -= frame_;
    }
    for (size_t i = 0; i < entries_.size(); ++i) Rekey(i);
    frame_ = 0;
    time_ = realTime_ = 0;
}

// Clearing running makes Finish destroy at once, so this must not be called from inside a routine.
// nextId_ goes on counting, so old ids match no later routine.
void RoutineScheduler::Clear() {
    for (auto& e : entries_) {
        e->running = false;
        Finish(*e);
    }
    entries_.clear();
    due_.clear();
    finished_ = false;
    std::fill(std::begin(owners_), std::end(owners_), 0);
    endOfFrameWaits_ = false;
    frame_ = 0;
    time_ = realTime_ = 0;
    inEndOfFrame_ = false;
}

size_t RoutineScheduler::Count() const {
    size_t n = 0;
    for (const auto& e : entries_)
        if (!e->done) ++n;
    return n;
}

}  // namespace engine
