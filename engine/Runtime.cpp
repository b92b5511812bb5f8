/*
 * Runs the game loop over scenes, game objects and components. Step advances the clocks, performs
 * a queued scene change, calls pending Start hooks, then runs the fixed, update and late passes
 * with routines, tweens and animators between them, and last carries out queued destroys. A
 * component enters through OnAttached or WakeHierarchy, waits in pendingStart_, and after Start is
 * placed in step lists sorted by stepOrder_. Hooks may add, pause or destroy objects, so loops use
 * indexes, handles or swapped lists, and flags such as awoken_ and started_ are set before their
 * hook runs.
 */
#include "engine/Runtime.h"

#include <algorithm>

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace engine {

// ---------------------------------------------------------------- set-up

Runtime& Runtime::Make() {
    static Runtime* instance = new Runtime();  // never destroyed: objects may outlive main
    instance_ = instance;
    return *instance;
}

Runtime::Runtime() { ResetState(); }

void Runtime::Reset() { Get().ResetState(); }

void Runtime::RestartClocks() {
    routines_.RestartClock();
    delta_ = unscaledDelta_ = 0;
    time_ = fixedTime_ = fixedAccumulator_ = unscaledTime_ = 0;
    timeScale_ = 1;
    frame_ = 0;
}

void Runtime::ResetState() {
    ++lookupGeneration_;
    // Components from before the reset keep the old epoch, so ResumeHook no longer lists them.
    ++stepEpoch_;
    ++destroyGeneration_;
    RoutineScheduler::SetCurrent(&routines_);
    // Routines go before the scenes, so their frames are destroyed while the scenes' components
    // still exist.
    routines_.Clear();
    tweens_.Clear();
    animators_.Clear();
    DropScene(active_);
    DropScene(persistent_);
    active_ = std::make_unique<Scene>("Empty");
    persistent_ = std::make_unique<Scene>("DontDestroyOnLoad");
    pendingLoad_.clear();
    pendingAsync_.reset();
    sceneChanged_.clear();
    for (StepList* l : {&fixedSteps_, &updateSteps_, &lateSteps_}) {
        // Components still held elsewhere are no longer listed.
        for (const StepList::Member& m : l->members)
            if (m.c) m.c->stepSlots_[l->slot] = Component::kNoSlot;
        l->members.clear();
        l->gone = 0;
        l->running = false;
    }
    pendingStart_.clear();
    startsRunning_.clear();
    startsSeen_ = {-1, -1};
    startsAdded_ = false;
    destroyQueue_.clear();
    componentDestroyQueue_.clear();
    deferredWake_.clear();
    constructing_ = 0;
    frameDelta_ = 1.0f / 60.0f;
    fixedDelta_ = 0.02f;
    delta_ = unscaledDelta_ = 0;
    time_ = fixedTime_ = fixedAccumulator_ = unscaledTime_ = 0;
    timeScale_ = 1;
    frame_ = 0;
    inFixed_ = false;
    Random::InitState(1);
    Input::Reset();
}

// Sets marks only: a reset calls neither OnDisable nor OnDestroy. Code that still holds one of
// these objects can tell that it is gone.
void Runtime::MarkDestroyedRecursive(GameObject* g) {
    ++destroyGeneration_;
    g->pendingDestroy_ = true;
    g->MarkDestroyed();
    for (auto& c : g->components_) {
        c->pendingDestroy_ = true;
        c->MarkDestroyed();
    }
    for (auto& ch : g->children_) MarkDestroyedRecursive(ch.get());
}

void Runtime::DropScene(std::unique_ptr<Scene>& scene) {
    if (!scene) return;
    for (auto& r : scene->roots_) MarkDestroyedRecursive(r.get());
    scene.reset();
}

// ---------------------------------------------------------------- stepping

void Runtime::Step() {
    RoutineScheduler::SetCurrent(&routines_);
    ++frame_;
    unscaledDelta_ = frameDelta_;
    // A timeScale_ of 0 stops time_, fixed steps and waits for scaled seconds, while unscaled time
    // goes on.
    delta_ = frameDelta_ * timeScale_;
    time_ += delta_;
    unscaledTime_ += unscaledDelta_;
    routines_.SetClock(frame_, time_, unscaledTime_);

    // Before RunStarts, so a newly loaded scene gets its Start and first Update in this same
    // frame.
    ProcessSceneLoads();
    RunStarts();

    fixedAccumulator_ += delta_;
    // With a delta of 1/60 and steps of 0.02, the first frame holds about 0.0167 and runs none;
    // the second reaches 0.0333, runs one and carries 0.0133 on. The 1e-9 absorbs rounding, and
    // the test for a positive step keeps a zero from looping forever.
    while (fixedAccumulator_ + 1e-9 >= fixedDelta_ && fixedDelta_ > 0) {
        fixedAccumulator_ -= fixedDelta_;
        fixedTime_ += fixedDelta_;
        inFixed_ = true;
        ForEachRunning<&Component::FixedUpdate>(fixedSteps_);
        inFixed_ = false;
    }

    Input::Dispatch();
    ForEachRunning<&Component::Update>(updateSteps_);
    routines_.ResumeAfterUpdate();
    tweens_.Tick(delta_, unscaledDelta_);
    animators_.Tick(delta_);
    ForEachRunning<&Component::LateUpdate>(lateSteps_);
    routines_.ResumeEndOfFrame();

    FlushDestroys();
    CompactStepLists();
}

template <void (Component::*Hook)()>
void Runtime::ForEachRunning(StepList& list) {
    // Members that come back during the pass move `at` and `end` (see Enlist); none is added
    // at the end, since components join only when they start, before the passes of a frame.
    list.running = true;
    list.end = list.members.size();
    for (list.at = 0; list.at < list.end; ++list.at) {
        Component* c = list.members[list.at].c;  // read afresh: a hook may add members or remove one
        // (A destroyed component is pending its destroy too.)
        if (!c || !(c->stepHooks_ & list.bit) || c->pendingDestroy_ || !c->enabled_ ||
            !c->gameObject_->activeInHierarchy_)
            continue;
        (c->*Hook)();
        // A hook can clear its own bit; the member stays in place, counted, until a compaction.
        if (!(c->stepHooks_ & list.bit)) ++list.gone;
    }
    list.running = false;
}

Runtime::StepList& Runtime::ListOf(std::uint8_t bit) {
    return bit == Component::kFixedHook ? fixedSteps_ : bit == Component::kUpdateHook ? updateSteps_ : lateSteps_;
}

// Puts a component in at its stepOrder_, unless it is listed already, lacks the hook, has it
// paused or is destroyed. Cleared places keep their order number, so the binary search still works
// across them.
void Runtime::Enlist(StepList& list, Component* c) {
    std::uint32_t& slot = c->stepSlots_[list.slot];
    if (slot != Component::kNoSlot || !(c->stepHooks_ & list.bit) || (c->pausedHooks_ & list.bit) || c->IsDestroyed())
        return;
    std::vector<StepList::Member>& m = list.members;
    const std::uint64_t order = c->stepOrder_;
    size_t p = static_cast<size_t>(
        std::lower_bound(m.begin(), m.end(), order, [](const StepList::Member& a, std::uint64_t o) { return a.order < o; }) -
        m.begin());
    // A cleared place right here (its own old one, or one just before its place) takes it
    // without moving anyone; not the place of the member being called, which the pass has left.
    if (p < m.size() && !m[p].c && m[p].order == order) {
    } else if (p > 0 && !m[p - 1].c && !(list.running && p - 1 == list.at)) {
        // The place before has a lower order and the one at p a higher, so the list stays sorted
        // once the order is overwritten.
        --p;
    } else {
        // The members after it move on by one; their kept places go stale (see PlaceOf).
        m.insert(m.begin() + static_cast<std::ptrdiff_t>(p), StepList::Member{c, order});
        // Say the orders are 10, 20, 30 and 25 comes in at place 2. If 30 is being called, at
        // moves to 3 with it, so 30 isn't called twice and 25 waits for the next pass. If 10 is
        // being called, only end moves and 25 is still reached.
        if (list.running) {
            // The pass calls it when its place is still ahead, as if it had stayed.
            if (p <= list.at) ++list.at;
            ++list.end;
        }
        slot = static_cast<std::uint32_t>(p);
        return;
    }
    m[p] = StepList::Member{c, order};
    if (list.gone > 0) --list.gone;
    slot = static_cast<std::uint32_t>(p);
}

// Places the components whose Start ran in this round. It must run outside the passes, since the
// merge does not adjust at and end.
void Runtime::EnlistStarted() {
    // Listed from now on: their hooks are called from this frame's passes.
    std::vector<Component*>& fresh = freshRound_;
    for (const auto& h : startedNow_)
        if (Component* c = h.get()) fresh.push_back(c);
    startedNow_.clear();
    if (fresh.empty()) return;
    std::sort(fresh.begin(), fresh.end(),
              [](const Component* a, const Component* b) { return a->stepOrder_ < b->stepOrder_; });
    for (StepList* l : {&fixedSteps_, &updateSteps_, &lateSteps_}) {
        if (fresh.size() <= 2) {
            for (Component* c : fresh) Enlist(*l, c);
            continue;
        }
        // Many at once (a scene's start): one merge, which also drops what compaction would.
        std::vector<StepList::Member>& merged = mergeRound_;
        merged.clear();
        const std::uint8_t bit = l->bit;
        auto take = [&](Component* c, std::uint64_t order) {
            c->stepSlots_[l->slot] = static_cast<std::uint32_t>(merged.size());
            merged.push_back(StepList::Member{c, order});
        };
        size_t i = 0;
        for (const StepList::Member& m : l->members) {
            // Fresh ones go in before the first member of higher order: 20, 40, 50 merged into 10,
            // 30 give 10, 20, 30, 40, 50. The slot test skips one that its own Start paused and
            // resumed, since ResumeHook has then listed it.
            for (; i < fresh.size() && fresh[i]->stepOrder_ < m.order; ++i)
                if ((fresh[i]->stepHooks_ & bit) && !(fresh[i]->pausedHooks_ & bit) &&
                    fresh[i]->stepSlots_[l->slot] == Component::kNoSlot)
                    take(fresh[i], fresh[i]->stepOrder_);
            Component* c = m.c;
            if (!c) continue;
            if ((c->stepHooks_ & bit) && !c->IsDestroyed()) take(c, m.order);
            else c->stepSlots_[l->slot] = Component::kNoSlot;
        }
        for (; i < fresh.size(); ++i)
            if ((fresh[i]->stepHooks_ & bit) && !(fresh[i]->pausedHooks_ & bit) &&
                fresh[i]->stepSlots_[l->slot] == Component::kNoSlot)
                take(fresh[i], fresh[i]->stepOrder_);
        l->members.swap(merged);
        l->gone = 0;
    }
    fresh.clear();
}

// The slot is only a hint, since an insert shifts later members without updating theirs: with slot
// 2 now at place 3, m[2] holds another and the search finds it. A component not listed gives
// m.size().
size_t Runtime::PlaceOf(const StepList& list, const Component* c) {
    const std::vector<StepList::Member>& m = list.members;
    const std::uint32_t slot = c->stepSlots_[list.slot];
    if (slot < m.size() && m[slot].c == c) return slot;
    // The list is sorted by order, and one place at most holds a component's order.
    const std::uint64_t order = c->stepOrder_;
    const size_t p = static_cast<size_t>(
        std::lower_bound(m.begin(), m.end(), order, [](const StepList::Member& a, std::uint64_t o) { return a.order < o; }) -
        m.begin());
    return p < m.size() && m[p].c == c ? p : m.size();
}

// Empties the place instead of erasing it, so indexes in a running pass hold and ResumeHook can
// take the same place back. The paused bit is set even when the component is not listed yet;
// Enlist then refuses it.
void Runtime::PauseHook(Component* c, std::uint8_t bit) {
    if (c->pausedHooks_ & bit) return;
    c->pausedHooks_ |= bit;
    StepList& list = ListOf(bit);
    std::uint32_t& slot = c->stepSlots_[list.slot];
    if (slot == Component::kNoSlot) return;
    if (const size_t p = PlaceOf(list, c); p < list.members.size()) {
        list.members[p].c = nullptr;
        ++list.gone;
    }
    slot = Component::kNoSlot;
}

void Runtime::ResumeHook(Component* c, std::uint8_t bit) {
    if (!(c->pausedHooks_ & bit)) return;
    c->pausedHooks_ &= static_cast<std::uint8_t>(~bit);
    // Only a started component of this run is listed.
    if (c->started_ && c->stepEpoch_ == stepEpoch_) Enlist(ListOf(bit), c);
}

void Runtime::Unlist(Component* c) {
    for (StepList* l : {&fixedSteps_, &updateSteps_, &lateSteps_}) {
        std::uint32_t& slot = c->stepSlots_[l->slot];
        if (slot == Component::kNoSlot) continue;
        if (const size_t p = PlaceOf(*l, c); p < l->members.size()) {
            l->members[p].c = nullptr;
            ++l->gone;
        }
        slot = Component::kNoSlot;
    }
}

// Must run between passes, since it shifts indexes. A list is left alone until more than an eighth
// is gone: with 40 members, 5 gone do nothing and 6 compact it.
void Runtime::CompactStepLists() {
    // Members leave only when their hook turned out empty or they went (or were destroyed).
    for (StepList* l : {&fixedSteps_, &updateSteps_, &lateSteps_}) {
        // Gone and idle members cost a pass a test each: compact once they are a good part.
        if (l->gone * 8 <= l->members.size()) continue;
        l->gone = 0;
        const std::uint8_t bit = l->bit;
        size_t kept = 0;
        for (const StepList::Member& m : l->members) {
            Component* c = m.c;
            if (!c) continue;
            if ((c->stepHooks_ & bit) && !c->IsDestroyed()) {
                c->stepSlots_[l->slot] = static_cast<std::uint32_t>(kept);
                l->members[kept++] = m;
            } else {
                c->stepSlots_[l->slot] = Component::kNoSlot;
            }
        }
        l->members.resize(kept);
    }
}

void Runtime::RunFrames(long n) {
    for (long i = 0; i < n; ++i) Step();
}

// Asks pred before each frame and once after the last, so with maxFrames 0 it only asks.
bool Runtime::RunUntil(const std::function<bool()>& pred, long maxFrames) {
    for (long i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        Step();
    }
    return pred();
}

void Runtime::RunStarts() {
    const std::pair<long, long> seen{lookupGeneration_, enableGeneration_};
    if (!startsAdded_ && seen == startsSeen_) return;  // nothing waiting can have become able to start
    startsAdded_ = false;
    // Noted before the hooks run, so a change made by a Start brings another look next frame.
    startsSeen_ = seen;
    // Start may add components; those start next frame.
    std::vector<Handle<Component>>& pending = startsRunning_;
    pending.swap(pendingStart_);
    for (auto& h : pending) {
        Component* c = h.get();
        if (!c || c->started_ || c->IsPendingDestroy()) continue;
        if (!c->isActiveAndEnabled()) {
            pendingStart_.push_back(std::move(h));
            continue;
        }
        // Set first, so ResumeHook called inside Start can list the component.
        c->started_ = true;
        c->Start();
        startedNow_.push_back(std::move(h));
    }
    pending.clear();
    // Only after the whole round, so each Start here runs before the first Update of the
    // components started with it.
    EnlistStarted();
}

// ---------------------------------------------------------------- scenes

void Runtime::RegisterScene(const std::string& name, std::function<void(Scene&)> build) {
    sceneBuilders_[name] = std::move(build);
}

bool Runtime::IsSceneRegistered(const std::string& name) const {
    return sceneBuilders_.count(name) > 0;
}

bool Runtime::IsLoadingScene() const { return !pendingLoad_.empty() || pendingAsync_ != nullptr; }

// Only notes the name; the change itself comes at the start of the next Step. One change can be
// under way at a time, and a later request is refused, not queued.
bool Runtime::LoadScene(const std::string& name) {
    if (!IsSceneRegistered(name)) {
        Log::Error("LoadScene: no scene named '{}'", name);
        return false;
    }
    if (IsLoadingScene()) {
        Log::Warn("LoadScene: '{}' refused, a scene change to '{}' is under way", name,
                  pendingLoad_.empty() ? pendingAsync_->sceneName : pendingLoad_);
        return false;
    }
    pendingLoad_ = name;
    return true;
}

std::shared_ptr<AsyncOperation> Runtime::LoadSceneAsync(const std::string& name) {
    if (!IsSceneRegistered(name)) {
        Log::Error("LoadSceneAsync: no scene named '{}'", name);
        return nullptr;
    }
    if (IsLoadingScene()) {
        Log::Warn("LoadSceneAsync: '{}' refused, a scene change to '{}' is under way", name,
                  pendingLoad_.empty() ? pendingAsync_->sceneName : pendingLoad_);
        return nullptr;
    }
    pendingAsync_ = std::make_shared<AsyncOperation>();
    pendingAsync_->sceneName = name;
    return pendingAsync_;
}

void Runtime::ProcessSceneLoads() {
    if (!pendingLoad_.empty()) {
        std::string name;
        // Emptied before the load, so an Awake in the new scene can ask for the next change
        // without being refused.
        name.swap(pendingLoad_);
        PerformLoad(name);
    }
    if (pendingAsync_) {
        auto op = pendingAsync_;
        // Takes two steps at least: the first sets 0.9, a later one builds. While
        // allowSceneActivation is false it stays at 0.9 and other loads are refused.
        if (op->progress < 0.9f) {
            op->progress = 0.9f;  // the building itself happens at activation
        } else if (op->allowSceneActivation) {
            pendingAsync_.reset();
            PerformLoad(op->sceneName);
            // Set after PerformLoad, so Awake code and scene listeners still see it unfinished.
            op->progress = 1.0f;
            op->isDone = true;
        }
    }
}

// Changes the scene inside the call, even with another change queued; that one still takes place
// at a later Step.
bool Runtime::LoadSceneImmediate(const std::string& name) {
    if (!IsSceneRegistered(name)) {
        Log::Error("LoadScene: no scene named '{}'", name);
        return false;
    }
    return PerformLoad(name);
}

bool Runtime::PerformLoad(const std::string& name) {
    auto it = sceneBuilders_.find(name);
    if (it == sceneBuilders_.end()) return false;
    // Unload the old scene: every object is disabled and destroyed now.
    if (active_) {
        std::vector<Handle<GameObject>> roots;
        for (auto& r : active_->roots_) roots.emplace_back(r.get());
        for (auto& h : roots)
            if (GameObject* g = h.get()) DestroyNow(g);
    }
    active_ = std::make_unique<Scene>(name);
    ++lookupGeneration_;
    // Holds back every Awake until the whole scene is built, so an Awake can find objects the
    // builder made later.
    BeginConstruction();
    it->second(*active_);
    std::vector<Handle<GameObject>> roots;
    for (auto& r : active_->roots_) roots.emplace_back(r.get());
    // Some may be queued already from attaching components; a second wake finds awoken_ and
    // enableNotified_ set and calls nothing again.
    for (auto& h : roots) deferredWake_.push_back(h);
    EndConstruction();
    // A copy: a listener may add or remove listeners.
    const auto listeners = sceneChanged_;
    for (const auto& [id, listener] : listeners) listener(name);
    return true;
}

int Runtime::AddActiveSceneChanged(std::function<void(const std::string&)> listener) {
    sceneChanged_.emplace_back(++nextSceneChangedId_, std::move(listener));
    return nextSceneChangedId_;
}

// A listener removed during a notification is still called in that round, which goes through a
// copy.
void Runtime::RemoveActiveSceneChanged(int id) {
    std::erase_if(sceneChanged_, [id](const auto& entry) { return entry.first == id; });
}

void Runtime::AddRoot(std::shared_ptr<GameObject> g, Scene* scene) {
    if (!scene) scene = active_.get();
    g->SetSceneRecursive(scene);
    scene->roots_.push_back(std::move(g));
}

// Given a child, moves its whole root tree. Objects there outlive scene changes because
// PerformLoad destroys only the active scene's roots.
void Runtime::MoveToPersistent(GameObject* g) {
    if (!g || g->IsPendingDestroy()) return;
    while (g->parent_) g = g->parent_;  // only whole root objects survive
    if (g->scene_ == persistent_.get()) return;
    auto owned = g->DetachFromOwner();
    if (owned) AddRoot(std::move(owned), persistent_.get());
}

// ---------------------------------------------------------------- lifecycle

void Runtime::OnAttached(Component* c) {
    // Numbers rise in order of attaching, and the step lists sort by them, so components attached
    // first are stepped first.
    c->stepOrder_ = ++nextStepOrder_;
    c->stepEpoch_ = stepEpoch_;
    GameObject* g = c->gameObject_;
    if (constructing_ > 0) {
        DeferWake(g);
        return;
    }
    if (g->activeInHierarchy()) {
        c->awoken_ = true;
        pendingStart_.emplace_back(c);
        startsAdded_ = true;
        c->Awake();
        // Asked again after Awake, which may have disabled or destroyed the component, or already
        // had it enabled.
        if (c->enabled_ && !c->IsPendingDestroy() && !c->enableNotified_) {
            c->enableNotified_ = true;
            c->OnEnable();
        }
    }
}

void Runtime::EndConstruction() {
    if (--constructing_ > 0) return;
    // The two lists trade places, so both keep their room. A wake may construct again (and
    // end it, waking what that made) while this round runs: that round gets lists of its own.
    std::vector<Handle<GameObject>> wake;
    wake.swap(wakeRound_);
    wake.swap(deferredWake_);
    for (auto& h : wake)
        if (GameObject* g = h.get()) WakeHierarchy(g);
    wake.clear();
    if (wakeRound_.capacity() < wake.capacity()) wakeRound_.swap(wake);
}

void Runtime::DeferWake(GameObject* g) {
    // A wake of the object just before would leave nothing for a second one in a row: it
    // wakes and enables every component and child it finds, and whatever changes during it
    // (a component added or switched on, an object switched on) is woken by that change.
    if (!deferredWake_.empty() && deferredWake_.back().get() == g) return;
    deferredWake_.emplace_back(g);
}

// Wakes a parent before its children, and each component with Awake and then OnEnable. A component
// awake already, as on an object switched on again, gets only OnEnable.
void Runtime::WakeHierarchy(GameObject* g) {
    if (constructing_ > 0) {
        DeferWake(g);
        return;
    }
    if (!g || g->IsPendingDestroy() || !g->activeInHierarchy()) return;
    ++lookupGeneration_;
    Handle<GameObject> keep(g);
    // By index, since a hook may add components to this object and move the storage.
    for (size_t i = 0; i < g->components_.size(); ++i) {
        Component* c = g->components_[i].get();
        if (c->IsPendingDestroy()) continue;
        if (!c->awoken_) {
            c->awoken_ = true;
            pendingStart_.emplace_back(c);
            startsAdded_ = true;
            c->Awake();
            // Awake destroyed or switched off the object: the rest is left for when it is switched
            // on again.
            if (!keep || !g->activeInHierarchy()) return;
        }
        if (c->enabled_ && !c->enableNotified_ && !c->IsPendingDestroy()) {
            c->enableNotified_ = true;
            c->OnEnable();
            if (!keep || !g->activeInHierarchy()) return;
        }
    }
    if (g->children_.empty()) return;
    // The children as they are now, on a stack shared by every level (read by index: deeper
    // levels may grow it).
    const size_t from = hierarchyStack_.size();
    for (auto& ch : g->children_) hierarchyStack_.emplace_back(ch.get());
    const size_t to = hierarchyStack_.size();
    for (size_t i = from; i < to; ++i)
        if (GameObject* ch = hierarchyStack_[i].get()) WakeHierarchy(ch);
    // Back to this level's start, so the caller's own range stays in place.
    hierarchyStack_.resize(from);
}

// Pairs each OnDisable with an earlier OnEnable through enableNotified_, and stops a component's
// routines before its hook runs.
void Runtime::SleepHierarchy(GameObject* g) {
    for (size_t i = 0; i < g->components_.size(); ++i) {
        Component* c = g->components_[i].get();
        routines_.StopAll(c);
        if (c->enableNotified_) {
            c->enableNotified_ = false;
            c->OnDisable();
        }
    }
    if (g->children_.empty()) return;
    const size_t from = hierarchyStack_.size();
    for (auto& ch : g->children_) hierarchyStack_.emplace_back(ch.get());
    const size_t to = hierarchyStack_.size();
    for (size_t i = from; i < to; ++i)
        if (GameObject* ch = hierarchyStack_[i].get())
            if (ch->activeSelf_) SleepHierarchy(ch);
    hierarchyStack_.resize(from);
}

// ---------------------------------------------------------------- destroy

void Runtime::QueueDestroy(GameObject* g) {
    if (!g || g->IsPendingDestroy()) return;
    g->MarkPendingRecursive();
    destroyQueue_.emplace_back(g);
}

// The mark takes the component out of the passes at once; OnDestroy and the release wait for
// FlushDestroys. It also keeps a second request from queueing it twice.
void Runtime::QueueDestroy(Component* c) {
    if (!c || c->IsPendingDestroy()) return;
    c->pendingDestroy_ = true;
    componentDestroyQueue_.emplace_back(c);
}

void Runtime::FlushDestroys() {
    // Destroys may queue more destroys (OnDestroy code); run until the queues are empty.
    constexpr int kMaxRounds = 64;
    for (int round = 0; round < kMaxRounds && (!destroyQueue_.empty() || !componentDestroyQueue_.empty());
         ++round) {
        std::vector<Handle<Component>>& comps = componentDestroyRound_;
        // Swapped out, so requests made by OnDestroy collect in the emptied queue for the next
        // round.
        comps.swap(componentDestroyQueue_);
        for (auto& h : comps)
            if (Component* c = h.get()) DestroyComponentNow(c);
        comps.clear();
        std::vector<Handle<GameObject>>& objs = destroyRound_;
        objs.swap(destroyQueue_);
        for (auto& h : objs)
            if (GameObject* g = h.get()) DestroyNow(g);
        objs.clear();
    }
    if (!destroyQueue_.empty() || !componentDestroyQueue_.empty())
        Log::Warn("Destroys still queued after {} rounds ({} objects, {} components): OnDestroy code keeps "
                  "destroying; the rest waits for the next frame",
                  kMaxRounds, destroyQueue_.size(), componentDestroyQueue_.size());
}

// Both hooks run while the component is still attached and not yet marked destroyed; only an
// awoken one gets OnDestroy.
void Runtime::DestroyComponentNow(Component* c) {
    routines_.StopAll(c);
    if (c->enableNotified_) {
        c->enableNotified_ = false;
        c->OnDisable();
    }
    if (c->awoken_) c->OnDestroy();
    c->MarkDestroyed();
    c->pendingDestroy_ = true;
    ++destroyGeneration_;
    // Read before the erase, which may free c. The search comes after the hooks, as they may have
    // changed the list.
    GameObject* g = c->gameObject_;
    auto& v = g->components_;
    auto it = std::find_if(v.begin(), v.end(), [c](auto& p) { return p.get() == c; });
    if (it != v.end()) v.erase(it);
}

void Runtime::DestroyNow(GameObject* g) {
    Handle<GameObject> keep(g);
    g->MarkPendingRecursive();
    if (g->activeInHierarchy()) SleepHierarchy(g);
    DestroyTree(g);  // OnDestroy for the whole subtree, then drop it
    ++destroyGeneration_;
    auto owned = g->DetachFromOwner();  // releases the subtree when this goes out of scope
}

// Goes from parent to children. Each component is marked before its OnDestroy, so a nested
// DestroyTree does not call it a second time; the mark after the branch covers those never awoken.
void Runtime::DestroyTree(GameObject* o) {
    for (size_t i = 0; i < o->components_.size(); ++i) {
        Component* c = o->components_[i].get();
        routines_.StopAll(c);
        if (c->awoken_ && !c->IsDestroyed()) {
            c->MarkDestroyed();
            c->OnDestroy();
        }
        c->MarkDestroyed();
    }
    for (size_t i = 0; i < o->children_.size(); ++i) DestroyTree(o->children_[i].get());
    o->MarkDestroyed();
}

// ---------------------------------------------------------------- queries

void Runtime::ForEachLiveObject(const std::function<void(GameObject&)>& fn) const {
    // Parents come before children, and an inactive or pending object hides its whole subtree.
    std::function<void(GameObject&)> walk = [&](GameObject& g) {
        if (g.IsPendingDestroy() || !g.activeSelf()) return;
        fn(g);
        for (size_t i = 0; i < g.children_.size(); ++i) walk(*g.children_[i]);
    };
    for (const Scene* s : {active_.get(), persistent_.get()}) {
        if (!s) continue;
        for (size_t i = 0; i < s->roots_.size(); ++i) walk(*s->roots_[i]);
    }
}

// Gives the first match in walk order, active scene before persistent one, or null. The walk goes
// on to the end after a match.
GameObject* Runtime::Find(const std::string& name) const {
    GameObject* found = nullptr;
    ForEachLiveObject([&](GameObject& g) {
        if (!found && g.name() == name) found = &g;
    });
    return found;
}

}  // namespace engine
