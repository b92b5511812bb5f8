#pragma once
// Runs every tween and sequence, once per frame after the routines (Runtime::Step). Tween and
// Sequence are weak ids into this table: a killed or finished tween's id finds nothing.
//
// Memory of a killed record is released only between frames, so a callback may kill anything
// (itself, its sequence, every tween) without pulling the ground from under the running step.

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace engine {

using TweenId = std::uint64_t;

class TweenSystem {
  public:
    struct Record;
    struct Item {
        double at = 0;                   // start within the sequence, seconds
        Record* tween = nullptr;         // a nested tween, or
        std::function<void()> callback;  // a callback
        bool fired = false;
    };
    struct Record {
        TweenId id = 0;
        bool isSequence = false;
        Record* parent = nullptr;  // the sequence this runs in
        Handle<GameObject> target;
        bool hasTarget = false;
        double duration = 0;  // a sequence: end of its last element
        double delay = 0;
        Ease ease = kDefaultEase;  // not used by sequences
        bool unscaled = false;
        std::function<void()> onStart;     // takes the start values
        std::function<void(float)> apply;  // eased progress 0..1
        std::shared_ptr<std::function<void()>> onUpdate;
        std::function<void()> onComplete;
        double elapsed = 0;  // delay included
        bool started = false;
        bool paused = false;
        bool finished = false;
        bool dead = false;
        bool busy = false;       // being stepped right now
        bool jumpToEnd = false;  // completed from inside its own step
        // sequences
        std::vector<Item> items;
        double lastStart = 0;
        bool sorted = false;
    };

    TweenSystem() = default;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    void Tick(float dt, float unscaledDt);
    // Kills every tween without completing it.
    void Clear();
    void Reserve(size_t count);

    Record& Create(bool sequence);
    // The record of a live id (killed and released ids give null).
    Record* Find(TweenId id);
    const Record* Find(TweenId id) const;
    // complete: jump to the end first (end values set, callbacks and OnComplete fired).
    void Kill(Record& r, bool complete);

    // Sequence building; false (and a log line) when refused.
    bool Insert(Record& seq, double at, Record& child);
    bool InsertCallback(Record& seq, double at, std::function<void()> fn);
    bool AppendInterval(Record& seq, double seconds);

    int KillTarget(const GameObject* target, bool complete);
    int PauseTarget(const GameObject* target, bool pause);
    // Top-level tweens and sequences not yet finished or killed.
    int ActiveCount() const;

    static bool IsRunnable(const Record& r) { return !r.dead && !r.finished; }
    static double Span(const Record& r) { return r.delay + r.duration; }

  private:
    void Step(Record& r, double dt);
    void Advance(Record& r, double dt);
    void AdvanceSequence(Record& r, double pos, bool finishing);
    void MarkDead(Record& r);
    void Compact();
    bool CanBuild(const Record& seq) const;

    std::unordered_map<TweenId, std::unique_ptr<Record>> records_;
    std::vector<Record*> order_;  // top level, in creation order
    TweenId nextId_ = 1;          // never reused, also across Clear
    int depth_ = 0;
    size_t staleCount_ = 0;  // killed or nested records still in the tables
};

}  // namespace engine
