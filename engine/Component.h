#pragma once
// Base of every behaviour attached to a GameObject, with the usual hooks and the routines
// (coroutines) it owns. Routines stop when the owner's object goes inactive or is destroyed.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {

class GameObject;

class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    bool enabled() const { return enabled_; }
    void SetEnabled(bool e);
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The three per-frame hooks. The empty bodies here tell the runtime that the component
    // has nothing to do in that hook, and it is not called for it again; so an override
    // never calls these (there is nothing in them to chain to).
    virtual void FixedUpdate() { stepHooks_ &= ~kFixedHook; }
    virtual void Update() { stepHooks_ &= ~kUpdateHook; }
    virtual void LateUpdate() { stepHooks_ &= ~kLateHook; }
    // A component with nothing to do in its fixed step for now leaves it, and comes back in its
    // place among the others (the order they were added in) when it has work again; waking
    // in the middle of a fixed step, it is called in that step if its place is still ahead.
    void PauseFixedUpdate();
    void ResumeFixedUpdate();
    bool fixedUpdatePaused() const { return (pausedHooks_ & kFixedHook) != 0; }

    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Pointer callbacks of a Collider2D on the same object.
    virtual void OnPointerDown() {}
    virtual void OnPointerDrag() {}  // every frame while held after a press here
    virtual void OnPointerUp() {}    // to the object that got the press
    virtual void OnPointerEnter() {}
    virtual void OnPointerOver() {}  // every frame while the pointer is over it
    virtual void OnPointerExit() {}
    // The program went to the background (true) or came back (false): Application::SetPaused.
    virtual void OnApplicationPause(bool paused) {}
    // Named events from animation timelines or SendEvent.
    virtual void OnEvent(const std::string& event, const std::string& arg) {}

    // Starts a routine now: it runs until its first wait before this returns.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();
    bool IsRoutineRunning(RoutineId id) const;
    // Runs fn after `seconds` of game time, as a routine of this component.
    RoutineId Invoke(std::function<void()> fn, float seconds);

private:
    friend class GameObject;
    friend class Runtime;
    static constexpr std::uint8_t kFixedHook = 1, kUpdateHook = 2, kLateHook = 4;
    static constexpr std::uint32_t kNoSlot = ~std::uint32_t{0};
    std::uint8_t stepHooks_ = kFixedHook | kUpdateHook | kLateHook;  // hooks that may do work
    std::uint8_t pausedHooks_ = 0;  // hooks left for now (PauseFixedUpdate)
    // Whether the runtime's three step lists hold this component (kNoSlot: not listed), and
    // where they last put it. A member coming back in the middle of a list moves those after
    // it on without writing their places here, so a place is a first guess, checked before
    // use (Runtime::PlaceOf). The destructor clears the places, so the lists can hold plain
    // pointers.
    std::uint32_t stepSlots_[3] = {kNoSlot, kNoSlot, kNoSlot};
    // Its place in the step lists' order (they are kept in the order components were added),
    // and the runtime's reset count when it was added: one from before a reset is never listed.
    std::uint64_t stepOrder_ = 0;
    std::uint64_t stepEpoch_ = 0;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableNotified_ = false;  // OnEnable delivered and OnDisable not yet
};

}  // namespace engine
