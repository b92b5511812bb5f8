#pragma once
// The running world: loaded scenes, the component registry, the clocks and the frame step.
//
// Frame order (one Step):
//   1. pending scene loads and background-load progress
//   2. Start of components that have not started
//   3. fixed steps (accumulated scaled time, FixedUpdate each)
//   3b. input: queued pointer events, collider pointer callbacks
//   4. Update
//   5. routines resumed after Update
//   6. tweens
//   7. animator timelines and their events
//   8. LateUpdate
//   9. end-of-frame routines
//  10. deferred destroys

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/AnimatorSystem.h"
#include "engine/AsyncOperation.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/RoutineScheduler.h"
#include "engine/Scene.h"
#include "engine/TweenSystem.h"

namespace engine {

class Runtime {
public:
    static Runtime& Get() { return instance_ ? *instance_ : Make(); }
    // Destroys every object and routine and restores the clocks (frame 0) and seed 1.
    static void Reset();
    // Starts the clocks over as on a fresh start (frame 0, time 0, the fixed step back in
    // phase, time scale 1) and keeps everything loaded; waiting routines keep what they have left.
    // A play that must repeat exactly as a fresh program plays it begins here.
    void RestartClocks();

    // --- stepping
    void Step();  // one frame of frameDelta()
    void RunFrames(long n);
    // Steps until pred() holds (checked before each frame); false when maxFrames ran out.
    bool RunUntil(const std::function<bool()>& pred, long maxFrames);
    float frameDelta() const { return frameDelta_; }
    void SetFrameDelta(float dt) { frameDelta_ = dt; }
    void SetFixedDelta(float dt) { fixedDelta_ = dt; }

    // --- clocks (read through Time)
    float deltaTime() const { return inFixed_ ? fixedDelta_ : delta_; }
    float unscaledDeltaTime() const { return unscaledDelta_; }
    double time() const { return inFixed_ ? fixedTime_ : time_; }
    double unscaledTime() const { return unscaledTime_; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    float fixedDelta() const { return fixedDelta_; }
    long frameCount() const { return frame_; }

    // --- scenes
    void RegisterScene(const std::string& name, std::function<void(Scene&)> build);
    bool IsSceneRegistered(const std::string& name) const;
    // One scene change at a time: while a load waits (a background one until it has
    // switched) a second is refused with a log line (false / null).
    bool LoadScene(const std::string& name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    bool IsLoadingScene() const;
    // Switches now (tests and the first boot scene).
    bool LoadSceneImmediate(const std::string& name);
    Scene* ActiveScene() const { return active_.get(); }
    Scene* PersistentScene() const { return persistent_.get(); }
    int AddActiveSceneChanged(std::function<void(const std::string&)> listener);
    // Moves on whenever a query could find more than before: a scene change, a Reset, objects
    // waking (made or switched on). Never goes back, so a remembered miss can tell it is stale.
    long lookupGeneration() const { return lookupGeneration_; }
    // Moves on whenever objects or components are destroyed (handles to them read null from
    // then on) and on a Reset. Never goes back, so an answer remembered from handles can tell
    // it may be stale.
    static long destroyGeneration() { return destroyGeneration_; }
    void RemoveActiveSceneChanged(int id);

    // --- queries (active, not marked for destroy)
    template <class T>
    T* FindObjectOfType() const {
        T* found = nullptr;
        ForEachLiveObject([&](GameObject& g) {
            if (found) return;
            found = g.GetComponent<T>();
        });
        return found;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> out;
        ForEachLiveObject([&](GameObject& g) {
            for (auto* t : g.GetComponents<T>()) out.push_back(t);
        });
        return out;
    }
    GameObject* Find(const std::string& name) const;
    void ForEachLiveObject(const std::function<void(GameObject&)>& fn) const;

    // --- systems
    RoutineScheduler& routines() { return routines_; }
    TweenSystem& tweens() { return tweens_; }
    AnimatorSystem& animators() { return animators_; }

    // --- used by GameObject and Component
    void OnAttached(Component* c);
    // A component's memory goes: it leaves the step lists.
    void Unlist(Component* c);
    void WakeHierarchy(GameObject* g);
    void SleepHierarchy(GameObject* g);
    void QueueDestroy(GameObject* g);
    void QueueDestroy(Component* c);
    void AddRoot(std::shared_ptr<GameObject> g, Scene* scene);
    // A component leaves one step list for now / comes back into it in its place.
    void PauseHook(Component* c, std::uint8_t bit);
    void ResumeHook(Component* c, std::uint8_t bit);
    // A component was switched on: one waiting to start may start now.
    void NoteEnabled() { ++enableGeneration_; }
    bool constructing() const { return constructing_ > 0; }
    void BeginConstruction() { ++constructing_; }
    void EndConstruction();
    void MoveToPersistent(GameObject* g);

private:
    Runtime();
    static Runtime& Make();
    static inline Runtime* instance_ = nullptr;
    void ResetState();
    void ProcessSceneLoads();
    bool PerformLoad(const std::string& name);
    void RunStarts();
    // Puts an object on the list woken when the construction ends, unless it is the last one.
    void DeferWake(GameObject* g);
    // The components that may still do work in one per-frame hook, in the order they were
    // added. A component joins when it starts (until then it has nothing to be called for) and
    // leaves while it has paused the hook; one whose hook turned out to be the empty base
    // leaves the list at a later compaction (until then it is passed over).
    // Members are plain pointers: a component's destructor clears its places (Unlist), so a
    // listed pointer is either live or null. A cleared place keeps its order number, so the
    // list stays sorted by it and a component coming back finds its place by a search.
    struct StepList {
        struct Member {
            Component* c;
            std::uint64_t order;
        };
            std::uint8_t bit;
        int slot;  // index into Component::stepSlots_
        std::vector<Member> members;
        size_t gone = 0;  // members gone or found idle in this hook since the last compaction
        // The pass under way: the member being called and the end of the members it calls.
        bool running = false;
        size_t at = 0, end = 0;
    };
    // One hook of every listed component that is not being destroyed and is active and
    // enabled, in the order they were added.
    template <void (Component::*Hook)()>
    void ForEachRunning(StepList& list);
    StepList& ListOf(std::uint8_t bit);
    // Puts a started component into the list in its place, unless it is there already, has
    // paused the hook or found it empty.
    void Enlist(StepList& list, Component* c);
    // The place of a listed component in the list (members.size() when it holds none): its
    // kept place when that still holds it, else found by its order.
    static size_t PlaceOf(const StepList& list, const Component* c);
    // Lists the components RunStarts has just started.
    void EnlistStarted();
    void CompactStepLists();
    void FlushDestroys();
    void DestroyNow(GameObject* g);
    void DestroyTree(GameObject* g);
    void DestroyComponentNow(Component* c);
    void DropScene(std::unique_ptr<Scene>& scene);
    static void MarkDestroyedRecursive(GameObject* g);

    std::map<std::string, std::function<void(Scene&)>> sceneBuilders_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::string pendingLoad_;
    std::shared_ptr<AsyncOperation> pendingAsync_;
    std::vector<std::pair<int, std::function<void(const std::string&)>>> sceneChanged_;
    int nextSceneChangedId_ = 0;
    long lookupGeneration_ = 0;
    static inline long destroyGeneration_ = 0;

    std::uint64_t nextStepOrder_ = 0;
    std::uint64_t stepEpoch_ = 0;  // goes up at every reset
    StepList fixedSteps_{Component::kFixedHook, 0, {}};
    StepList updateSteps_{Component::kUpdateHook, 1, {}};
    StepList lateSteps_{Component::kLateHook, 2, {}};
    std::vector<Handle<Component>> pendingStart_;
    // Components that could not start (inactive or switched off) can start only after a wake,
    // a switch-on or a new arrival: RunStarts looks again only then. `startsSeen_` holds the
    // wake and switch-on counts of its last look.
    std::vector<Handle<Component>> startsRunning_;
    std::vector<Handle<Component>> startedNow_;  // started in this round, listed at its end
    std::vector<Component*> freshRound_;           // their room, kept
    std::vector<StepList::Member> mergeRound_;
    long enableGeneration_ = 0;
    std::pair<long, long> startsSeen_{-1, -1};
    bool startsAdded_ = false;
    std::vector<Handle<GameObject>> destroyQueue_;
    std::vector<Handle<Component>> componentDestroyQueue_;
    // The queues' contents while a round of destroys runs (kept for their capacity).
    std::vector<Handle<GameObject>> destroyRound_;
    std::vector<Handle<Component>> componentDestroyRound_;
    std::vector<Handle<GameObject>> deferredWake_;
    std::vector<Handle<GameObject>> wakeRound_;  // spare room for EndConstruction's round
    std::vector<Handle<GameObject>> hierarchyStack_;  // Wake/SleepHierarchy's children, level by level
    int constructing_ = 0;

    RoutineScheduler routines_;
    TweenSystem tweens_;
    AnimatorSystem animators_;

    float frameDelta_ = 1.0f / 60.0f;
    float fixedDelta_ = 0.02f;
    float delta_ = 0;
    float unscaledDelta_ = 0;
    double time_ = 0;
    double fixedTime_ = 0;
    double fixedAccumulator_ = 0;
    double unscaledTime_ = 0;
    float timeScale_ = 1;
    long frame_ = 0;
    bool inFixed_ = false;
};

}  // namespace engine
