/*
 * Fills a controller's lists of states, parameters and transitions, looks entries up by name,
 * checks the whole for consistency and loads it from JSON. The Add calls accept anything, so a
 * transition may name a state that is added later; Validate judges the finished set. FromJson runs
 * three steps in order: the text is parsed, ReadController fills a controller through those same
 * Add calls, and Validate checks the result. The first step that fails supplies the one error
 * text, and the later ones are not run.
 */
#include "engine/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/Log.h"

namespace engine {

using json = nlohmann::json;

// ---------------------------------------------------------------- building

AnimatorController& AnimatorController::AddState(State state) {
    // The sort is stable, so events with equal times keep the order they were given in: A at 0.5,
    // B at 0.2, C at 0.5 becomes B, A, C.
    std::stable_sort(state.events.begin(), state.events.end(),
                     [](const Event& a, const Event& b) { return a.time < b.time; });
    states_.push_back(std::move(state));
    return *this;
}

AnimatorController& AnimatorController::AddTrigger(std::string name) {
    // All kinds share one int for their value; a trigger starts at 0 and offers no other default.
    parameters_.push_back({std::move(name), ParamType::Trigger, 0});
    return *this;
}

AnimatorController& AnimatorController::AddBool(std::string name, bool defaultValue) {
    parameters_.push_back({std::move(name), ParamType::Bool, defaultValue ? 1 : 0});
    return *this;
}

AnimatorController& AnimatorController::AddInt(std::string name, int defaultValue) {
    parameters_.push_back({std::move(name), ParamType::Int, defaultValue});
    return *this;
}

AnimatorController& AnimatorController::AddTransition(Transition transition) {
    transitions_.push_back(std::move(transition));
    return *this;
}

AnimatorController& AnimatorController::SetDefaultState(std::string name) {
    // Only the name is stored and it is looked up on demand, so this may be called before the
    // state is added.
    defaultState_ = std::move(name);
    return *this;
}

// ---------------------------------------------------------------- reading

int AnimatorController::defaultStateIndex() const {
    if (states_.empty()) return -1;
    if (defaultState_.empty()) return 0;
    const int i = FindState(defaultState_);
    // An unknown name falls back to the first state here, while Validate reports it as an error.
    return i >= 0 ? i : 0;
}

// Linear search where the first match wins; Validate refuses duplicates, so in a validated
// controller the index is unambiguous. Indices stay valid as the controller grows, because states
// are only appended.
int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

bool AnimatorController::ConditionFits(ConditionMode mode, ParamType type) {
    using M = ConditionMode;
    using T = ParamType;
    switch (mode) {
        case M::Trigger:
            return type == T::Trigger;
        case M::True:
        case M::False:
            return type == T::Bool;
        case M::Equals:
        case M::Greater:
        case M::Less:
            return type == T::Int;
    }
    // Reached only by a value outside the enumerators, since each of them returns above.
    return false;
}

// Stops at the first problem. Transitions come last because their checks look up states and
// parameters whose names have by then been found unique.
std::optional<std::string> AnimatorController::Validate() const {
    if (states_.empty()) return "no states";
    std::set<std::string, std::less<>> names;
    for (const auto& s : states_) {
        // A state called "*" could not be told apart from the any-state marker in a transition's
        // source.
        if (s.name.empty() || s.name == kAnyState) return "a state has no usable name";
        if (!names.insert(s.name).second) return "state '" + s.name + "' appears twice";
        // The isfinite test is needed because NaN compares false with everything, so "length < 0"
        // alone would let it through.
        if (!std::isfinite(s.length) || s.length < 0)
            return "state '" + s.name + "': length must be a number of seconds, 0 or more";
        // A looping state of length 0 would end each play the moment it starts; a one-shot state
        // of length 0 is accepted.
        if (s.loop && s.length <= 0)
            return "state '" + s.name + "': a looping state needs a length";
        for (const auto& e : s.events) {
            if (e.name.empty()) return "state '" + s.name + "': an event has no name";
            // Both ends count as inside: with length 0.5, events at 0 and 0.5 pass and one at 0.6
            // is refused.
            if (!std::isfinite(e.time) || e.time < 0 || e.time > s.length)
                return "state '" + s.name + "': event '" + e.name + "' lies outside the state";
        }
    }
    if (!defaultState_.empty() && FindState(defaultState_) < 0)
        return "default state '" + defaultState_ + "' does not exist";
    std::set<std::string, std::less<>> params;
    for (const auto& p : parameters_) {
        if (p.name.empty()) return "a parameter has no name";
        if (!params.insert(p.name).second) return "parameter '" + p.name + "' appears twice";
    }
    for (const auto& t : transitions_) {
        const std::string what = "transition '" + t.from + "' -> '" + t.to + "'";
        const bool any = t.from == kAnyState;
        if (!any && FindState(t.from) < 0) return what + ": unknown source state";
        if (FindState(t.to) < 0) return what + ": unknown target state";
        if (any && t.atEnd) return what + ": 'any state' has no end to wait for";
        // An empty condition list is met by default, so without atEnd nothing would hold such a
        // transition back.
        if (t.conditions.empty() && !t.atEnd) return what + ": needs a condition or atEnd";
        for (const auto& c : t.conditions) {
            const int p = FindParameter(c.parameter);
            if (p < 0) return what + ": unknown parameter '" + c.parameter + "'";
            if (!ConditionFits(c.mode, parameters_[static_cast<size_t>(p)].type))
                return what + ": condition does not fit the type of '" + c.parameter + "'";
        }
    }
    return std::nullopt;
}

// ---------------------------------------------------------------- JSON

namespace {

// Typed access to JSON fields with one shared error text. An optional key that is absent leaves
// the output untouched, so whatever the caller put there beforehand is the default. A false or
// null result means that an error has been recorded.
struct Reader {
    std::string error;

    bool Fail(std::string msg) {
        // The first message is kept and later ones are dropped. The result is always false, so
        // callers can report and leave in one return statement.
        if (error.empty()) error = std::move(msg);
        return false;
    }
    bool String(const json& o, const char* key, std::string& out, const std::string& at,
                bool required) {
        auto it = o.find(key);
        if (it == o.end()) return required ? Fail(at + "." + key + " is missing") : true;
        if (!it->is_string()) return Fail(at + "." + key + ": expected text");
        out = it->get<std::string>();
        return true;
    }
    bool Number(const json& o, const char* key, float& out, const std::string& at, bool required) {
        auto it = o.find(key);
        if (it == o.end()) return required ? Fail(at + "." + key + " is missing") : true;
        // Whole numbers pass too, so a length may be written as 1 as well as 1.0.
        if (!it->is_number()) return Fail(at + "." + key + ": expected a number");
        out = it->get<float>();
        return true;
    }
    bool Int(const json& o, const char* key, int& out, const std::string& at) {
        auto it = o.find(key);
        if (it == o.end()) return true;
        // Goes by how the number is written: 3 is accepted, 3.0 is stored as a float and refused.
        if (!it->is_number_integer()) return Fail(at + "." + key + ": expected a whole number");
        // Read wide first, so that 3000000000 is reported as out of range instead of being
        // narrowed to a wrong int.
        const auto v = it->get<long long>();
        if (v < INT32_MIN || v > INT32_MAX) return Fail(at + "." + key + ": out of range");
        out = static_cast<int>(v);
        return true;
    }
    bool Bool(const json& o, const char* key, bool& out, const std::string& at) {
        auto it = o.find(key);
        if (it == o.end()) return true;
        if (!it->is_boolean()) return Fail(at + "." + key + ": expected true or false");
        out = it->get<bool>();
        return true;
    }
    // Absent gives an empty list.
    const json* Array(const json& o, const char* key, const std::string& at) {
        // Static because its address is returned and must outlive the call. Other results point
        // into the parsed document and last only as long as it does.
        static const json empty = json::array();
        auto it = o.find(key);
        if (it == o.end()) return &empty;
        if (!it->is_array()) {
            Fail(at + "." + key + ": expected a list");
            return nullptr;
        }
        return &*it;
    }
};

std::optional<AnimatorController::ParamType> ParseParamType(const std::string& s) {
    using T = AnimatorController::ParamType;
    if (s == "trigger") return T::Trigger;
    if (s == "bool") return T::Bool;
    if (s == "int") return T::Int;
    return std::nullopt;
}

std::optional<AnimatorController::ConditionMode> ParseMode(const std::string& s) {
    using M = AnimatorController::ConditionMode;
    if (s == "trigger") return M::Trigger;
    if (s == "true") return M::True;
    if (s == "false") return M::False;
    if (s == "equals") return M::Equals;
    if (s == "greater") return M::Greater;
    if (s == "less") return M::Less;
    return std::nullopt;
}

// On failure `out` may be left partly filled, so the caller must discard it. Names are not
// resolved here, which lets the lists refer to each other freely.
bool ReadController(const json& root, AnimatorController& out, Reader& rd) {
    if (!root.is_object()) return rd.Fail("expected an object");
    std::string name, def;
    if (!rd.String(root, "name", name, "controller", false)) return false;
    if (!rd.String(root, "defaultState", def, "controller", false)) return false;
    // Replaces the whole controller, so it has to come before the default state and every Add
    // call.
    out = AnimatorController(name);
    if (!def.empty()) out.SetDefaultState(def);

    const json* params = rd.Array(root, "parameters", "controller");
    if (!params) return false;
    for (size_t i = 0; i < params->size(); ++i) {
        const json& p = (*params)[i];
        const std::string at = "parameters[" + std::to_string(i) + "]";
        if (!p.is_object()) return rd.Fail(at + ": expected an object");
        std::string pname, ptype;
        if (!rd.String(p, "name", pname, at, true) || !rd.String(p, "type", ptype, at, true))
            return false;
        const auto type = ParseParamType(ptype);
        if (!type) return rd.Fail(at + ": unknown type '" + ptype + "'");
        // A "default" given for a trigger is not read, whatever its type.
        if (*type == AnimatorController::ParamType::Trigger) {
            out.AddTrigger(pname);
        } else if (*type == AnimatorController::ParamType::Bool) {
            bool v = false;
            if (!rd.Bool(p, "default", v, at)) return false;
            out.AddBool(pname, v);
        } else {
            int v = 0;
            if (!rd.Int(p, "default", v, at)) return false;
            out.AddInt(pname, v);
        }
    }

    const json* states = rd.Array(root, "states", "controller");
    if (!states) return false;
    for (size_t i = 0; i < states->size(); ++i) {
        const json& s = (*states)[i];
        const std::string at = "states[" + std::to_string(i) + "]";
        if (!s.is_object()) return rd.Fail(at + ": expected an object");
        AnimatorController::State st;
        if (!rd.String(s, "name", st.name, at, true) ||
            !rd.Number(s, "length", st.length, at, true) || !rd.Bool(s, "loop", st.loop, at))
            return false;
        const json* events = rd.Array(s, "events", at);
        if (!events) return false;
        for (size_t j = 0; j < events->size(); ++j) {
            const json& e = (*events)[j];
            const std::string eat = at + ".events[" + std::to_string(j) + "]";
            if (!e.is_object()) return rd.Fail(eat + ": expected an object");
            AnimatorController::Event ev;
            if (!rd.Number(e, "time", ev.time, eat, true) ||
                !rd.String(e, "name", ev.name, eat, true) ||
                !rd.String(e, "arg", ev.arg, eat, false))
                return false;
            st.events.push_back(std::move(ev));
        }
        // AddState sorts the events, so the file may list them in any order.
        out.AddState(std::move(st));
    }

    const json* transitions = rd.Array(root, "transitions", "controller");
    if (!transitions) return false;
    for (size_t i = 0; i < transitions->size(); ++i) {
        const json& t = (*transitions)[i];
        const std::string at = "transitions[" + std::to_string(i) + "]";
        if (!t.is_object()) return rd.Fail(at + ": expected an object");
        AnimatorController::Transition tr;
        if (!rd.String(t, "from", tr.from, at, true) || !rd.String(t, "to", tr.to, at, true) ||
            !rd.Bool(t, "atEnd", tr.atEnd, at))
            return false;
        const json* conds = rd.Array(t, "conditions", at);
        if (!conds) return false;
        for (size_t j = 0; j < conds->size(); ++j) {
            const json& c = (*conds)[j];
            const std::string cat = at + ".conditions[" + std::to_string(j) + "]";
            if (!c.is_object()) return rd.Fail(cat + ": expected an object");
            AnimatorController::Condition cond;
            std::string mode;
            // "value" is read for every mode and stays 0 when absent, so "less" without it
            // compares against 0.
            if (!rd.String(c, "parameter", cond.parameter, cat, true) ||
                !rd.String(c, "mode", mode, cat, true) || !rd.Int(c, "value", cond.value, cat))
                return false;
            const auto m = ParseMode(mode);
            if (!m) return rd.Fail(cat + ": unknown mode '" + mode + "'");
            cond.mode = *m;
            tr.conditions.push_back(std::move(cond));
        }
        out.AddTransition(std::move(tr));
    }
    return true;
}

}  // namespace

std::optional<AnimatorController> AnimatorController::FromJson(std::string_view text,
                                                               std::string* error) {
    Reader rd;
    AnimatorController c;
    // The last argument turns exceptions off; malformed text yields a discarded value, which is
    // tested next.
    const json root = json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded()) {
        rd.Fail("not valid JSON");
    } else if (ReadController(root, c, rd)) {
        if (auto problem = c.Validate()) rd.Fail(*problem);
    }
    // All failures meet here, so each is logged once; an empty error text means that every step
    // passed.
    if (!rd.error.empty()) {
        Log::Error("Animator controller: {}", rd.error);
        if (error) *error = rd.error;
        return std::nullopt;
    }
    // Clears what an earlier call may have left, so a reused string does not look like a new
    // failure.
    if (error) error->clear();
    return c;
}

}  // namespace engine
