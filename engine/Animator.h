#pragma once
// Runs an AnimatorController on its object: one current state whose clock advances with scaled
// time each frame (only while the component is enabled and the object active), the state's
// events delivered to the object's components (GameObject::SendEvent), and the transitions.
//
// One frame of an animator:
//   1. the first state is entered on the first frame after a controller is set;
//   2. the clock advances; every event whose time is reached fires once per play (an event at
//      0 in the first frame of each play, one at t in the frame the clock reaches t); a looping
//      state starts a new play after reaching its length (time left over from the frame runs
//      on in the new play), unless an atEnd transition can leave at that end;
//   3. OnStateUpdate;
//   4. the first transition that holds (any-state ones first, then the current state's, each in
//      the controller's order) is taken: its triggers are used up, the old state exits and the
//      new one is entered at time 0. At most one transition per frame.
// Play() switches at once (exit and enter callbacks run inside the call). Disabling the
// component or its object resets it: parameters to their defaults, back to the default state
// (entered again on the first frame it runs). Listener callbacks and events may change the
// animator; the rest of that frame's work for the old state is then skipped.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/AnimatorController.h"
#include "engine/AnimatorStateInfo.h"
#include "engine/AnimatorStateListener.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {

class Animator final : public Component {
  public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);
    ~Animator() override;

    // Parameters take their defaults and the default state becomes current.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    // --- parameters (an unknown name or a wrong kind is logged and ignored)
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;

    // --- states
    // Switches now to the state, from its start; false (logged) for an unknown name.
    bool Play(std::string_view state);
    const std::string& currentStateName() const;  // empty without a controller
    bool IsInState(std::string_view state) const;
    float normalizedTime() const;
    float currentStateLength() const;
    AnimatorStateInfo currentStateInfo() const;

    // --- state callbacks; `state` empty means every state
    void AddStateListener(std::shared_ptr<AnimatorStateListener> listener, std::string state = {});
    // A component listening for itself: dropped once that component is destroyed.
    template <class T>
    void AddStateListener(T* component, std::string state = {}) {
        static_assert(std::is_base_of_v<Component, T> &&
                      std::is_base_of_v<AnimatorStateListener, T>);
        AddComponentListener(component, component, std::move(state));
    }
    void RemoveStateListener(const AnimatorStateListener* listener);

    // One frame of `dt` seconds (AnimatorSystem calls it).
    void Step(float dt);

    void OnEnable() override;
    void OnDisable() override;

  private:
    enum class Callback { Enter, Update, Exit };
    struct Listener {
        std::shared_ptr<AnimatorStateListener> owned;
        AnimatorStateListener* raw = nullptr;
        Handle<Component> component;
        bool isComponent = false;
        std::string state;
        bool removed = false;
    };
    struct Cond {
        int param;
        AnimatorController::ConditionMode mode;
        int value;
    };
    struct Link {  // a transition with its names resolved
        int from;  // -1: any state
        int to;
        bool atEnd;
        bool usesTrigger;
        std::vector<Cond> conds;
    };

    void AddComponentListener(Component* c, AnimatorStateListener* l, std::string state);
    void ResetState();
    int Param(std::string_view name, AnimatorController::ParamType type, const char* op) const;
    const AnimatorController::State* Current() const;
    bool AtEnd() const;
    bool Holds(const Link& l) const;
    int ReadyTransition() const;
    int FirstHolding(bool atEnd) const;
    void SetValue(int param, int value);
    // False when the animator stopped or changed state meanwhile.
    bool AdvanceClock(double dt);
    bool FireEvents(double lo, double hi, bool includeLo);
    void ChangeState(int index);
    void Dispatch(Callback which);
    bool Running(unsigned long serial) const;

    struct Stepping {  // marks a step under way (see Retire)
        Stepping();
        ~Stepping();
    };
    static void Retire(std::shared_ptr<const AnimatorController> controller);

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<int> values_;
    std::uint64_t valuesRevision_ = 0;  // moves with every write to values_
    // ReadyTransition's last answer and what it read.
    struct Ready {
        std::uint64_t values = ~std::uint64_t{0};
        int state = -2;
        bool atEnd = false;
        int answer = -1;
    };
    mutable Ready ready_;
    std::vector<Link> links_;
    // The links ReadyTransition tries, in its order: the any-state ones (anyLinks_), then
    // those leaving the current state (stateLinks_[state]), each in the controller's order.
    std::vector<int> anyLinks_;
    std::vector<std::vector<int>> stateLinks_;
    std::vector<std::shared_ptr<Listener>> listeners_;
    int dispatching_ = 0;
    int current_ = -1;
    bool entered_ = false;
    bool passBegun_ = false;
    int passIndex_ = 0;         // completed plays of a looping state
    double passTime_ = 0;       // seconds into the current play (a one-shot state counts on)
    unsigned long serial_ = 0;  // bumped by every state change and reset
    bool registered_ = false;
};

}  // namespace engine
