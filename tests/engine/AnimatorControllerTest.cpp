/*
 * Checks that animator controllers are read from JSON and validated, whether they come from text
 * or are built by calls. One well-formed block is parsed and compared field by field, and a table
 * of faulty texts must each give no controller and a non-empty error. The last test builds a
 * controller in code and asks Validate for its verdict, which is empty when the controller is
 * sound and a message otherwise.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/AnimatorController.h"

using namespace engine;

namespace {

// The order is deliberately awkward for a reader: the default state comes second, and the events
// of "Hit" are listed latest first. The "End" event sits exactly at the state's length of 0.5,
// which is allowed.
const char* kBlock = R"({
  "name": "Block",
  "defaultState": "Idle",
  "comment": "unknown keys are ignored",
  "parameters": [ {"name": "Damage", "type": "trigger"},
                  {"name": "Turn", "type": "bool", "default": true},
                  {"name": "HP", "type": "int", "default": 3} ],
  "states": [ {"name": "Hit", "length": 0.5,
               "events": [ {"time": 0.5, "name": "End"}, {"time": 0.25, "name": "Play", "arg": "13"} ]},
              {"name": "Idle", "length": 1.0, "loop": true} ],
  "transitions": [ {"from": "Idle", "to": "Hit",
                    "conditions": [ {"parameter": "Damage", "mode": "trigger"},
                                    {"parameter": "HP", "mode": "greater", "value": 0} ]},
                   {"from": "Hit", "to": "Idle", "atEnd": true},
                   {"from": "*", "to": "Hit", "conditions": [ {"parameter": "Turn", "mode": "false"} ]} ]
})";

}  // namespace

TEST(AnimatorController, ReadsStatesParametersTransitionsAndEvents) {
    // Starts non-empty to show that a successful read clears the caller's old message.
    std::string error = "stale";
    auto c = AnimatorController::FromJson(kBlock, &error);
    ASSERT_TRUE(c) << error;
    EXPECT_TRUE(error.empty());
    EXPECT_EQ(c->name(), "Block");
    ASSERT_EQ(c->states().size(), 2u);
    // The name "Idle" is resolved to its position in the file, where "Hit" is 0 and "Idle" is 1.
    EXPECT_EQ(c->defaultStateIndex(), 1);
    const auto& hit = c->states()[0];
    EXPECT_EQ(hit.length, 0.5f);
    EXPECT_FALSE(hit.loop);
    ASSERT_EQ(hit.events.size(), 2u);
    EXPECT_EQ(hit.events[0].name, "Play");  // kept in time order
    EXPECT_EQ(hit.events[0].arg, "13");
    EXPECT_EQ(hit.events[1].name, "End");
    EXPECT_TRUE(c->states()[1].loop);

    ASSERT_EQ(c->parameters().size(), 3u);
    EXPECT_EQ(c->parameters()[1].type, AnimatorController::ParamType::Bool);
    // Defaults share one numeric field, so true is held as 1.
    EXPECT_EQ(c->parameters()[1].defaultValue, 1);
    EXPECT_EQ(c->parameters()[2].defaultValue, 3);

    ASSERT_EQ(c->transitions().size(), 3u);
    const auto& t0 = c->transitions()[0];
    ASSERT_EQ(t0.conditions.size(), 2u);
    EXPECT_EQ(t0.conditions[1].mode, AnimatorController::ConditionMode::Greater);
    EXPECT_EQ(t0.conditions[1].value, 0);
    EXPECT_TRUE(c->transitions()[1].atEnd);
    // The "*" in the text becomes a marker value instead of a state index, which is why no state
    // may be named "*".
    EXPECT_EQ(c->transitions()[2].from, AnimatorController::kAnyState);
}

TEST(AnimatorController, MalformedInputIsAnErrorNeverACrash) {
    const std::string state = R"({"name": "A", "length": 1})";
    // Wraps state text into a whole document. The second argument is pasted after the states
    // array, so it has to bring its own leading comma.
    auto with = [&](const std::string& states, const std::string& rest = "") {
        return "{\"states\": [" + states + "]" + rest + "}";
    };
    // The cases run from broken documents through bad states and events to bad parameters and
    // transitions. Some sit at a limit: 1e60 is valid JSON but too large for a float, 9999999999
    // exceeds a 32-bit int, and an event at time 2 lies past a state of length 1. Others are well
    // formed but make no sense, such as a looping state of length 0, a transition with neither a
    // condition nor atEnd, atEnd from any state, or a trigger test on a bool.
    const std::string cases[] = {
        "",
        "{",
        "[1, 2]",
        "null",
        R"({"states": 3})",
        R"({"states": []})",
        with(R"(7)"),
        with(R"({"length": 1})"),
        with(R"({"name": "A"})"),
        with(R"({"name": "A", "length": "long"})"),
        with(R"({"name": "A", "length": -1})"),
        with(R"({"name": "A", "length": 1e60})"),
        with(R"({"name": "A", "length": 0, "loop": true})"),
        with(R"({"name": "*", "length": 1})"),
        with(state + "," + state),
        with(R"({"name": "A", "length": 1, "loop": "yes"})"),
        with(R"({"name": "A", "length": 1, "events": [{"time": 2, "name": "Late"}]})"),
        with(R"({"name": "A", "length": 1, "events": [{"time": 0.5}]})"),
        with(R"({"name": "A", "length": 1, "events": {"time": 0.5, "name": "x"}})"),
        with(state, R"(, "defaultState": "B")"),
        with(state, R"(, "parameters": [{"name": "p", "type": "float"}])"),
        with(state, R"(, "parameters": [{"name": "p", "type": "int", "default": 1.5}])"),
        with(state, R"(, "parameters": [{"name": "p", "type": "int", "default": 9999999999}])"),
        with(state,
             R"(, "parameters": [{"name": "p", "type": "bool"}, {"name": "p", "type": "int"}])"),
        with(state, R"(, "transitions": [{"from": "A", "to": "Z", "atEnd": true}])"),
        with(state, R"(, "transitions": [{"from": "Z", "to": "A", "atEnd": true}])"),
        with(state, R"(, "transitions": [{"to": "A", "atEnd": true}])"),
        with(state, R"(, "transitions": [{"from": "A", "to": "A"}])"),
        with(state, R"(, "transitions": [{"from": "*", "to": "A", "atEnd": true}])"),
        with(state, R"(, "parameters": [{"name": "p", "type": "bool"}],
               "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "p", "mode": "trigger"}]}])"),
        with(state, R"(, "parameters": [{"name": "p", "type": "int"}],
               "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "p", "mode": "between"}]}])"),
        with(
            state,
            R"(, "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "q", "mode": "true"}]}])"),
    };
    for (const auto& text : cases) {
        // Prints the offending text with a failure, since the loop would otherwise not show which
        // case broke.
        SCOPED_TRACE(text);
        std::string error;
        EXPECT_FALSE(AnimatorController::FromJson(text, &error));
        EXPECT_FALSE(error.empty());
    }
    // Deep nesting does not exhaust anything either.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // Called without an error pointer, so this also shows that the argument is optional.
    EXPECT_FALSE(AnimatorController::FromJson(deep));
}

TEST(AnimatorController, BuiltInCodeValidatesTheSameWay) {
    AnimatorController c("Code");
    c.AddState({"Idle", 1, true, {}}).AddState({"Hit", 0.5f, false, {{0.2f, "Shake", "0.3"}}});
    // Indices follow the order of adding, across types: Damage is 0, On is 1 and HP is 2.
    c.AddTrigger("Damage").AddBool("On").AddInt("HP", 2);
    c.AddTransition(
        {"Idle", "Hit", {{"Damage", AnimatorController::ConditionMode::Trigger, 0}}, false});
    c.AddTransition({"Hit", "Idle", {}, true});
    EXPECT_FALSE(c.Validate());
    EXPECT_EQ(c.FindState("Hit"), 1);
    EXPECT_EQ(c.FindParameter("HP"), 2);
    EXPECT_EQ(c.FindParameter("hp"), -1);  // names are exact

    // HP is an int, so a True test on it is wrong. AddTransition takes it without complaint; the
    // mistake surfaces when Validate is called, and the message names the parameter.
    c.AddTransition({"Hit", "Idle", {{"HP", AnimatorController::ConditionMode::True, 0}}, false});
    ASSERT_TRUE(c.Validate());
    EXPECT_NE(c.Validate()->find("HP"), std::string::npos);
}
