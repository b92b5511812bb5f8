/*
 * Owns the tween records and moves them forward once per Tick. Step drives a top-level record
 * through Advance, which handles delay, start, value and completion; for a sequence, Advance calls
 * AdvanceSequence, which feeds the children back into Advance. Callbacks may create, kill or clear
 * tweens in the middle of this, so killing just marks a record dead, and Compact frees the memory
 * when depth_ is back to 0. Sequences are built before they start, and nested tweens are killed
 * and paused through their top-level sequence.
 */
#include "engine/TweenSystem.h"

#include <algorithm>
#include <limits>

#include "engine/Log.h"

namespace engine {

namespace {
// Frame times add up in double; a step this close to an end counts as reaching it.
constexpr double kEps = 1e-6;
// A step past the end of whatever remains, used to finish a tween in one go.
constexpr double kForever = 1e18;

// An object queued for destruction counts as gone, so its tween stops before the pointer becomes
// null.
bool TargetGone(const TweenSystem::Record& r) {
    if (!r.hasTarget) return false;
    const GameObject* g = r.target.get();
    return !g || g->IsPendingDestroy();
}
}  // namespace

// ---------------------------------------------------------------- table

TweenSystem::Record& TweenSystem::Create(bool sequence) {
    auto rec = std::make_unique<Record>();
    rec->id = nextId_++;
    rec->isSequence = sequence;
    Record* raw = rec.get();
    // records_ owns the record; order_ holds plain pointers in creation order, the order in which
    // Tick runs them.
    records_.emplace(raw->id, std::move(rec));
    order_.push_back(raw);
    return *raw;
}

TweenSystem::Record* TweenSystem::Find(TweenId id) {
    if (id == 0) return nullptr;
    auto it = records_.find(id);
    return it == records_.end() || it->second->dead ? nullptr : it->second.get();
}

const TweenSystem::Record* TweenSystem::Find(TweenId id) const {
    if (id == 0) return nullptr;
    auto it = records_.find(id);
    return it == records_.end() || it->second->dead ? nullptr : it->second.get();
}

void TweenSystem::Reserve(size_t count) {
    records_.reserve(count);
    order_.reserve(count);
}

// Children die with their sequence. The memory stays until Compact, so callers up the stack may
// still read r.dead.
void TweenSystem::MarkDead(Record& r) {
    if (r.dead) return;
    r.dead = true;
    ++staleCount_;
    for (auto& it : r.items)
        if (it.tween) MarkDead(*it.tween);
}

void TweenSystem::Clear() {
    for (auto& [id, rec] : records_) MarkDead(*rec);
    if (depth_ == 0) Compact();
}

void TweenSystem::Compact() {
    if (staleCount_ == 0) return;
    // order_ goes first because its test reads the records that the loop below frees. Nested
    // records leave order_ but stay in records_ until they are marked dead with their sequence.
    order_.erase(std::remove_if(order_.begin(), order_.end(),
                                [](const Record* r) { return r->dead || r->parent; }),
                 order_.end());
    for (auto it = records_.begin(); it != records_.end();) {
        if (it->second->dead)
            it = records_.erase(it);
        else
            ++it;
    }
    staleCount_ = 0;
}

int TweenSystem::ActiveCount() const {
    int n = 0;
    for (const Record* r : order_)
        if (!r->parent && IsRunnable(*r)) ++n;
    return n;
}

// ---------------------------------------------------------------- control

void TweenSystem::Kill(Record& r, bool complete) {
    if (r.dead) return;
    if (r.parent) {
        Log::Warn("Tween {}: runs inside a sequence; kill the sequence instead", r.id);
        return;
    }
    if (complete && !r.finished) {
        // busy means that this tween is being stepped further up the stack; a second Step from
        // here would run inside the first.
        if (r.busy) {
            r.jumpToEnd = true;  // Step finishes it once the running callback returns
            return;
        }
        Step(r, kForever);
    }
    MarkDead(r);
}

int TweenSystem::KillTarget(const GameObject* target, bool complete) {
    if (!target) return 0;
    int n = 0;
    for (size_t i = 0; i < order_.size(); ++i) {  // completing may add tweens
        Record* r = order_[i];
        if (r->dead || r->parent || !r->hasTarget || r->target.get() != target) continue;
        Kill(*r, complete);
        ++n;
    }
    return n;
}

int TweenSystem::PauseTarget(const GameObject* target, bool pause) {
    if (!target) return 0;
    int n = 0;
    for (Record* r : order_) {
        if (r->dead || r->parent || !r->hasTarget || r->target.get() != target) continue;
        r->paused = pause;
        ++n;
    }
    return n;
}

// ---------------------------------------------------------------- building

bool TweenSystem::CanBuild(const Record& seq) const {
    if (!seq.isSequence || seq.dead) return false;
    if (seq.parent || seq.started) {
        Log::Warn("Sequence {}: cannot change once it runs or is nested", seq.id);
        return false;
    }
    return true;
}

bool TweenSystem::Insert(Record& seq, double at, Record& child) {
    if (!CanBuild(seq)) return false;
    if (&child == &seq || child.dead || child.parent || child.started) {
        Log::Warn("Sequence {}: tween {} is running, nested or killed; not added", seq.id,
                  child.id);
        return false;
    }
    // The negated test also turns NaN into 0.
    if (!(at >= 0)) at = 0;
    child.parent = &seq;
    ++staleCount_;  // leaves the top-level order at the next compaction
    seq.items.push_back(Item{at, &child, {}, false});
    seq.lastStart = at;
    // A child at 0.5 with a span of 0.8 stretches a sequence of 1 to 1.3; one that ends sooner
    // leaves the duration as it is.
    seq.duration = std::max(seq.duration, at + Span(child));
    return true;
}

bool TweenSystem::InsertCallback(Record& seq, double at, std::function<void()> fn) {
    if (!CanBuild(seq) || !fn) return false;
    if (!(at >= 0)) at = 0;
    seq.items.push_back(Item{at, nullptr, std::move(fn), false});
    seq.lastStart = at;
    seq.duration = std::max(seq.duration, at);
    return true;
}

bool TweenSystem::AppendInterval(Record& seq, double seconds) {
    if (!CanBuild(seq)) return false;
    if (!(seconds >= 0)) seconds = 0;
    // From a duration of 1, an interval of 0.5 leaves lastStart at 1 and duration at 1.5.
    seq.lastStart = seq.duration;
    seq.duration += seconds;
    return true;
}

// ---------------------------------------------------------------- stepping

void TweenSystem::Tick(float dt, float unscaledDt) {
    ++depth_;
    const size_t n = order_.size();  // tweens made during the pass start next frame
    for (size_t i = 0; i < n; ++i) {
        Record* r = order_[i];
        if (r->dead || r->parent || r->paused || r->finished) continue;
        // A sequence's choice of clock reaches its children too; their own unscaled flag is not
        // read.
        Step(*r, r->unscaled ? unscaledDt : dt);
    }
    --depth_;
    if (depth_ == 0) Compact();
}

// depth_ keeps Compact away while r is in use. A Kill with complete from inside a callback sets
// jumpToEnd, and the loop carries it out here, after that callback has returned.
void TweenSystem::Step(Record& r, double dt) {
    ++depth_;
    r.busy = true;
    Advance(r, dt);
    while (r.jumpToEnd && !r.dead && !r.finished) {
        r.jumpToEnd = false;
        Advance(r, kForever);
    }
    r.busy = false;
    if (r.finished) MarkDead(r);  // finished tweens free themselves
    --depth_;
}

void TweenSystem::Advance(Record& r, double dt) {
    if (r.dead || r.finished) return;
    if (TargetGone(r)) {
        // Quietly: no setter, no callback. A nested one just drops out of its sequence.
        if (r.parent)
            r.finished = true;
        else
            MarkDead(r);
        return;
    }
    r.elapsed += dt;
    double pos = r.elapsed - r.delay;
    if (pos + kEps < 0) return;  // still in its delay
    // With a duration of 0.2, a position of 0.1999995 counts as done, and pos becomes exactly the
    // duration.
    const bool finishing = pos + kEps >= r.duration;
    pos = finishing ? r.duration : std::max(pos, 0.0);

    if (!r.started) {
        r.started = true;
        if (r.onStart) {
            r.onStart();
            if (r.dead) return;
        }
    }
    if (r.isSequence) {
        AdvanceSequence(r, pos, finishing);
        if (r.dead) return;
    } else if (r.apply) {
        const float t =
            finishing ? 1.0f : static_cast<float>(r.duration > 0 ? pos / r.duration : 1);
        r.apply(EaseValue(r.ease, t));
        if (r.dead) return;
    }
    if (r.onUpdate) {
        auto keep = r.onUpdate;  // the callback may replace itself
        (*keep)();
        if (r.dead) return;
    }
    if (finishing && !r.finished) {
        // Marked before the callback runs, so a Kill from inside it does not complete the tween
        // again. Moving the function out lets it set a new OnComplete without destroying itself
        // while it runs.
        r.finished = true;
        if (r.onComplete) {
            auto fn = std::move(r.onComplete);
            r.onComplete = nullptr;
            fn();
        }
    }
}

void TweenSystem::AdvanceSequence(Record& r, double pos, bool finishing) {
    if (!r.sorted) {
        // Stable, so items at the same time keep the order in which they were added.
        std::stable_sort(r.items.begin(), r.items.end(),
                         [](const Item& a, const Item& b) { return a.at < b.at; });
        r.sorted = true;
    }
    // Items never change once the sequence runs, so indices stay valid across callbacks.
    for (size_t i = 0; i < r.items.size(); ++i) {
        Item& it = r.items[i];
        if (!finishing && pos + kEps < it.at) continue;
        if (it.callback) {
            if (it.fired) continue;
            it.fired = true;
            it.callback();
        } else {
            Record& c = *it.tween;
            if (!IsRunnable(c)) continue;
            const double local = finishing ? kForever : pos - it.at;
            // c.elapsed holds the time given to the child so far, its delay included: a child at
            // 0.5 with elapsed 0.1 gets 0.2 when pos is 0.8. The clamp covers a local time just
            // below 0, which the kEps tolerance lets through.
            Advance(c, std::max(0.0, local - c.elapsed));
        }
        if (r.dead) return;
    }
}

}  // namespace engine
