/*
 * Gives coroutine frames their memory from lists of reused blocks, links nested routines and
 * records waits. An awaitable writes its wait into the RoutineEntry shared by a root and its
 * nested steps; RoutineScheduler reads it there and resumes the entry's innermost handle. The
 * start and end of a nested step pass control directly between parent and child and keep
 * entry->top on the one that runs. The entry must be set before an awaitable here suspends.
 */
#include "engine/Routine.h"

#include "engine/Recycler.h"
#include "engine/RoutineScheduler.h"

#include <array>
#include <new>
#include <vector>

namespace engine {

namespace {
// Frames by size in steps of kFrameStep bytes; larger ones go to the heap each time.
constexpr std::size_t kFrameStep = 64, kFrameSizes = 32;
std::vector<void*>& FreeFrames(std::size_t bucket) {
    static auto* lists = new std::array<std::vector<void*>, kFrameSizes>();  // never destroyed
    return (*lists)[bucket];
}
// Rounds up: 64 bytes give bucket 1, 65 give bucket 2, whose blocks have 128. Bucket 31, with 1984
// bytes, is the largest kept.
std::size_t BucketOf(std::size_t size) { return (size + kFrameStep - 1) / kFrameStep; }
}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    const std::size_t bucket = BucketOf(size);
    if (bucket >= kFrameSizes) return ::operator new(size);
    std::vector<void*>& free = FreeFrames(bucket);
    // Takes the bucket's full size, since a later frame of up to that size may get this block.
    if (free.empty()) return ::operator new(bucket * kFrameStep);
    void* p = free.back();
    free.pop_back();
    UnpoisonKeptBlock(p, bucket * kFrameStep);
    return p;
}

void Routine::promise_type::operator delete(void* p, std::size_t size) noexcept {
    const std::size_t bucket = BucketOf(size);
    if (bucket >= kFrameSizes) {
        ::operator delete(p);
        return;
    }
    PoisonKeptBlock(p, bucket * kFrameStep);
    FreeFrames(bucket).push_back(p);
}

// The frame stays suspended at its end until its Routine or the scheduler destroys it, so error
// can still be read.
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    if (p.parent) {
        if (p.entry) p.entry->top = p.parent;
        return p.parent;
    }
    if (p.entry) p.entry->done = true;
    return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = o.h_;
        o.h_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (h_) h_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    promise_type& child = h_.promise();
    child.parent = parent;
    child.entry = parent.promise().entry;
    if (child.entry) child.entry->top = h_;
    return h_;
}

// Rethrows a child's exception inside the parent, at its co_await; uncaught there, it moves up the
// same way to the root.
void Routine::await_resume() {
    if (h_ && h_.promise().error) std::rethrow_exception(h_.promise().error);
}

namespace {
RoutineEntry& EntryOf(Routine::Handle h) { return *h.promise().entry; }
// Clears the condition, so the Until waits must store theirs after this call.
void BeginWait(RoutineEntry& e, WaitKind kind) {
    RoutineScheduler* s = RoutineScheduler::Current();
    e.wait = kind;
    e.frameSet = s ? s->frame() : 0;
    e.condition = nullptr;
}
}  // namespace

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    RoutineEntry& e = EntryOf(h);
    BeginWait(e, WaitKind::Seconds);
    RoutineScheduler* s = RoutineScheduler::Current();
    e.until = (s ? s->time() : 0) + seconds;
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    RoutineEntry& e = EntryOf(h);
    BeginWait(e, WaitKind::RealSeconds);
    RoutineScheduler* s = RoutineScheduler::Current();
    e.until = (s ? s->realTime() : 0) + seconds;
}

void NextFrame::await_suspend(Routine::Handle h) const { BeginWait(EntryOf(h), WaitKind::NextFrame); }

void WaitForEndOfFrame::await_suspend(Routine::Handle h) const {
    RoutineEntry& e = EntryOf(h);
    BeginWait(e, WaitKind::EndOfFrame);
    RoutineScheduler* s = RoutineScheduler::Current();
    // Asked for during the end-of-frame step itself: the next frame's end.
    e.fireFrame = s ? (s->inEndOfFrame() ? s->frame() + 1 : s->frame()) : 0;
}

// Even a condition that is already true waits: it is first asked in a later frame.
void WaitUntil::await_suspend(Routine::Handle h) {
    RoutineEntry& e = EntryOf(h);
    BeginWait(e, WaitKind::Until);
    e.condition = std::move(condition);
}

void WaitWhile::await_suspend(Routine::Handle h) {
    RoutineEntry& e = EntryOf(h);
    BeginWait(e, WaitKind::Until);
    e.condition = [c = std::move(condition)] { return !c(); };
}

}  // namespace engine
