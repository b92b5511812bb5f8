#pragma once
// The data an Animator runs: states (name, length in seconds, loop flag, timed events),
// parameters (triggers, bools, ints) and transitions between states. Built in code or read from
// JSON (assets/Animations/<name>.json through Assets::ReadText, then FromJson):
//
//   { "defaultState": "Idle",
//     "parameters": [ {"name": "Damage", "type": "trigger"},
//                     {"name": "Turn", "type": "bool", "default": false},
//                     {"name": "HP", "type": "int", "default": 3} ],
//     "states": [ {"name": "Idle", "length": 1.0, "loop": true},
//                 {"name": "Hit", "length": 0.5,
//                  "events": [ {"time": 0.25, "name": "Play", "arg": "13"} ]} ],
//     "transitions": [ {"from": "Idle", "to": "Hit",
//                       "conditions": [ {"parameter": "Damage", "mode": "trigger"} ]},
//                      {"from": "Hit", "to": "Idle", "atEnd": true},
//                      {"from": "*", "to": "Hit",
//                       "conditions": [ {"parameter": "HP", "mode": "less", "value": 1} ]} ] }
//
// "from": "*" is any state. Condition modes: trigger, true, false (bools), equals, greater,
// less (ints, against "value"). "atEnd": the transition waits for the end of the state (for a
// looping state, the end of a pass). The default state is the first one unless named.
// Unknown keys are ignored.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AnimatorController {
  public:
    static constexpr std::string_view kAnyState = "*";

    enum class ParamType { Trigger, Bool, Int };
    struct Parameter {
        std::string name;
        ParamType type = ParamType::Trigger;
        int defaultValue = 0;  // bools: 0 or 1
    };
    struct Event {
        float time = 0;  // seconds into the state
        std::string name;
        std::string arg;
    };
    struct State {
        std::string name;
        float length = 1;
        bool loop = false;
        std::vector<Event> events;
    };
    enum class ConditionMode { Trigger, True, False, Equals, Greater, Less };
    struct Condition {
        std::string parameter;
        ConditionMode mode = ConditionMode::Trigger;
        int value = 0;
    };
    struct Transition {
        std::string from;  // a state name or kAnyState
        std::string to;
        std::vector<Condition> conditions;  // all must hold
        bool atEnd = false;
    };

    AnimatorController() = default;
    explicit AnimatorController(std::string name) : name_(std::move(name)) {}

    // --- building (checked by Validate; an Animator skips what does not resolve)
    AnimatorController& AddState(State state);  // events are kept in time order
    AnimatorController& AddTrigger(std::string name);
    AnimatorController& AddBool(std::string name, bool defaultValue = false);
    AnimatorController& AddInt(std::string name, int defaultValue = 0);
    AnimatorController& AddTransition(Transition transition);
    AnimatorController& SetDefaultState(std::string name);

    // --- reading
    const std::string& name() const { return name_; }
    const std::vector<State>& states() const { return states_; }
    const std::vector<Parameter>& parameters() const { return parameters_; }
    const std::vector<Transition>& transitions() const { return transitions_; }
    // Index of the default state; -1 without states.
    int defaultStateIndex() const;
    int FindState(std::string_view name) const;      // -1 when absent
    int FindParameter(std::string_view name) const;  // -1 when absent

    // Whether a condition of this mode can test a parameter of this type.
    static bool ConditionFits(ConditionMode mode, ParamType type);

    // The first problem found, or nothing when the controller is sound.
    std::optional<std::string> Validate() const;

    // Parses and validates; on failure gives nothing and the reason in *error (also logged).
    static std::optional<AnimatorController> FromJson(std::string_view text,
                                                      std::string* error = nullptr);

  private:
    std::string name_;
    std::string defaultState_;
    std::vector<State> states_;
    std::vector<Parameter> parameters_;
    std::vector<Transition> transitions_;
};

}  // namespace engine
