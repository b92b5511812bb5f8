/*
 * Runs a state machine over a shared, read-only controller whose transitions SetController
 * resolves from names to indexes. Each Step enters the state if that is still due, advances the
 * clock and fires timed events, sends Update, then takes at most one transition through
 * ChangeState. Events and listeners may call back in to change state, swap the controller or
 * destroy the animator. So code that calls out holds a Handle to see whether the animator still
 * lives, and compares `serial_`, which grows with every state change or reset, to see whether its
 * work is out of date.
 */
#include "engine/Animator.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace engine {

namespace {
// Frame times add up in double; an event this close to the clock counts as reached.
constexpr double kEps = 1e-6;
// A very short looping state on a long frame plays at most this often per frame.
constexpr int kMaxPlaysPerFrame = 64;

const char* TypeName(AnimatorController::ParamType t) {
    switch (t) {
        case AnimatorController::ParamType::Trigger:
            return "trigger";
        case AnimatorController::ParamType::Bool:
            return "bool";
        case AnimatorController::ParamType::Int:
            return "int";
    }
    return "?";
}
}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
    SetController(std::move(controller));
}

// The animator may end inside a callback of its own Step, whose callers still read the
// controller's states and events, so the controller goes through Retire.
Animator::~Animator() { Retire(std::move(controller_)); }

// While any animator steps, a controller let go of (swapped by a callback, or its animator
// ended) is kept until the outermost step returns, so the data a step reads stays valid.
namespace {
int g_stepping = 0;
bool g_retiredAny = false;  // Retired() holds something
std::vector<std::shared_ptr<const AnimatorController>>& Retired() {
    static auto* kept = new std::vector<std::shared_ptr<const AnimatorController>>();  // never destroyed
    return *kept;
}
}  // namespace

// Steps can nest when a callback steps another animator, so this is a count and not a flag; only
// the outermost one releases the kept controllers.
Animator::Stepping::Stepping() { ++g_stepping; }
Animator::Stepping::~Stepping() {
    if (--g_stepping == 0 && g_retiredAny) {
        g_retiredAny = false;
        Retired().clear();
    }
}

// Outside any step nothing is stored: the parameter drops its reference on return, which frees the
// controller if it was the last one.
void Animator::Retire(std::shared_ptr<const AnimatorController> controller) {
    if (g_stepping > 0 && controller) {
        Retired().push_back(std::move(controller));
        g_retiredAny = true;
    }
}

// ---------------------------------------------------------------- controller

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // Must come before the assignment below, which would otherwise drop the old controller while a
    // running step still reads it.
    Retire(std::move(controller_));
    controller_ = std::move(controller);
    links_.clear();
    anyLinks_.clear();
    stateLinks_.clear();
    if (controller_) {
        const auto& c = *controller_;
        for (const auto& t : c.transitions()) {
            Link l{};
            const bool any = t.from == AnimatorController::kAnyState;
            // From here on -1 as `from` means any state. For a named state a failed lookup also
            // gives a negative index, but then `ok` is false and the link is not kept.
            l.from = any ? -1 : c.FindState(t.from);
            l.to = c.FindState(t.to);
            // Any-state transitions ignore atEnd, so one that has atEnd and no conditions ends up
            // with nothing to wait for and is skipped below.
            l.atEnd = t.atEnd && !any;
            bool ok = (any || l.from >= 0) && l.to >= 0;
            for (const auto& cond : t.conditions) {
                const int p = c.FindParameter(cond.parameter);
                if (p < 0 || !AnimatorController::ConditionFits(
                                 cond.mode, c.parameters()[static_cast<size_t>(p)].type)) {
                    ok = false;
                    break;
                }
                if (cond.mode == AnimatorController::ConditionMode::Trigger) l.usesTrigger = true;
                l.conds.push_back({p, cond.mode, cond.value});
            }
            // A link needs something to wait for. With neither an end nor a condition, Holds would
            // be true on every frame and the state would be left as soon as it was entered.
            if (ok && (l.atEnd || !l.conds.empty())) {
                links_.push_back(std::move(l));
            } else {
                Log::Warn("Animator '{}': transition '{}' -> '{}' does not resolve; skipped",
                          c.name(), t.from, t.to);
            }
        }
        // The lists keep the controller's order of transitions, which makes the earlier one win in
        // FirstHolding.
        stateLinks_.resize(c.states().size());
        for (size_t i = 0; i < links_.size(); ++i) {
            const int from = links_[i].from;
            (from == -1 ? anyLinks_ : stateLinks_[static_cast<size_t>(from)]).push_back(static_cast<int>(i));
        }
    }
    ResetState();
}

// Goes back to the default state and default parameter values without an Exit callback; the next
// Step sends Enter. The new serial makes running steps and dispatches stop, and the new values
// revision voids the cached answer of ReadyTransition.
void Animator::ResetState() {
    ++serial_;
    ++valuesRevision_;
    values_.clear();
    current_ = -1;
    if (controller_) {
        // `values_` runs parallel to the controller's parameters, so an index from FindParameter
        // fits both.
        for (const auto& p : controller_->parameters()) values_.push_back(p.defaultValue);
        current_ = controller_->defaultStateIndex();
    }
    entered_ = false;
    passBegun_ = false;
    passIndex_ = 0;
    passTime_ = 0;
}

// ---------------------------------------------------------------- parameters

int Animator::Param(std::string_view name, AnimatorController::ParamType type,
                    const char* op) const {
    // A parameter of another type counts as missing: GetBool on an int parameter logs a warning
    // and returns false.
    const int p = controller_ ? controller_->FindParameter(name) : -1;
    if (p < 0 || controller_->parameters()[static_cast<size_t>(p)].type != type) {
        Log::Warn("{} on '{}': no {} parameter '{}'", op,
                  gameObject() ? gameObject()->name() : std::string("?"), TypeName(type), name);
        return -1;
    }
    return p;
}

// Raises the revision together with the write. A write to `values_` without it would leave
// ReadyTransition answering from its cache.
void Animator::SetValue(int param, int value) {
    values_[static_cast<size_t>(param)] = value;
    ++valuesRevision_;
}

// The trigger stays at 1 until a transition that uses it is taken, or until ResetTrigger or a
// reset clears it. Setting it twice is the same as once.
void Animator::SetTrigger(std::string_view name) {
    const int p = Param(name, AnimatorController::ParamType::Trigger, "SetTrigger");
    if (p >= 0) SetValue(p, 1);
}

void Animator::ResetTrigger(std::string_view name) {
    const int p = Param(name, AnimatorController::ParamType::Trigger, "ResetTrigger");
    if (p >= 0) SetValue(p, 0);
}

void Animator::SetBool(std::string_view name, bool value) {
    const int p = Param(name, AnimatorController::ParamType::Bool, "SetBool");
    if (p >= 0) SetValue(p, value ? 1 : 0);
}

bool Animator::GetBool(std::string_view name) const {
    const int p = Param(name, AnimatorController::ParamType::Bool, "GetBool");
    return p >= 0 && values_[static_cast<size_t>(p)] != 0;
}

void Animator::SetInteger(std::string_view name, int value) {
    const int p = Param(name, AnimatorController::ParamType::Int, "SetInteger");
    if (p >= 0) SetValue(p, value);
}

int Animator::GetInteger(std::string_view name) const {
    const int p = Param(name, AnimatorController::ParamType::Int, "GetInteger");
    return p >= 0 ? values_[static_cast<size_t>(p)] : 0;
}

// ---------------------------------------------------------------- state queries

const AnimatorController::State* Animator::Current() const {
    if (!controller_ || current_ < 0) return nullptr;
    return &controller_->states()[static_cast<size_t>(current_)];
}

const std::string& Animator::currentStateName() const {
    static const std::string none;
    const auto* s = Current();
    return s ? s->name : none;
}

bool Animator::IsInState(std::string_view state) const {
    const auto* s = Current();
    return s && s->name == state;
}

float Animator::currentStateLength() const {
    const auto* s = Current();
    return s ? s->length : 0.0f;
}

// Whole plays plus the fraction of the current one: with length 2, two plays done and 0.5 seconds
// into the third, it gives 2.25. A state that does not loop runs on past 1. A state without length
// gives 0 before its clock starts and 1 after.
float Animator::normalizedTime() const {
    const auto* s = Current();
    if (!s) return 0;
    if (s->length <= 0) return entered_ && passBegun_ ? 1.0f : 0.0f;
    return static_cast<float>(passIndex_ + passTime_ / s->length);
}

AnimatorStateInfo Animator::currentStateInfo() const {
    AnimatorStateInfo info;
    if (const auto* s = Current()) {
        info.name = s->name;
        info.length = s->length;
        info.loop = s->loop;
        info.normalizedTime = normalizedTime();
    }
    return info;
}

// ---------------------------------------------------------------- listeners

void Animator::AddStateListener(std::shared_ptr<AnimatorStateListener> listener,
                                std::string state) {
    if (!listener) return;
    auto e = std::make_shared<Listener>();
    // Taken before the move below empties `listener`. An empty state name hears every state.
    e->raw = listener.get();
    e->owned = std::move(listener);
    e->state = std::move(state);
    listeners_.push_back(std::move(e));
}

// The listener is not owned here; `component` is what Dispatch checks before it uses the raw
// pointer.
void Animator::AddComponentListener(Component* c, AnimatorStateListener* l, std::string state) {
    if (!c || !l) return;
    auto e = std::make_shared<Listener>();
    e->raw = l;
    e->component = c;
    e->isComponent = true;
    e->state = std::move(state);
    listeners_.push_back(std::move(e));
}

// Removes every entry with this pointer. During a dispatch the entries are only marked, because
// the running loop goes by index; a marked one is not called again, and the outermost dispatch
// erases it.
void Animator::RemoveStateListener(const AnimatorStateListener* listener) {
    for (auto& e : listeners_)
        if (e->raw == listener) e->removed = true;
    if (dispatching_ == 0)
        listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                        [](const auto& e) { return e->removed; }),
                         listeners_.end());
}

// Calls the listeners of the current state in the order they were added. A callback can change
// state and so start a dispatch within this one, which is why `dispatching_` counts and only the
// last to finish erases entries.
void Animator::Dispatch(Callback which) {
    if (listeners_.empty()) return;
    const AnimatorStateInfo info = currentStateInfo();
    Handle<Animator> self(this);
    const unsigned long serial = serial_;
    ++dispatching_;
    const size_t n = listeners_.size();  // listeners added meanwhile hear the next callback
    for (size_t i = 0; i < n; ++i) {
        // Entries leave the list only once no dispatch runs (or with the animator itself, after
        // which nothing here is touched), so the entry outlives its callback.
        Listener* e = listeners_[i].get();
        if (e->removed || (!e->state.empty() && e->state != info.name)) continue;
        // `isComponent` tells a component that has ended from a shared listener, which has no
        // component at all. The raw pointer of an ended one must not be called.
        if (e->isComponent && !e->component) {
            e->removed = true;
            continue;
        }
        switch (which) {
            case Callback::Enter:
                e->raw->OnStateEnter(*this, info);
                break;
            case Callback::Update:
                e->raw->OnStateUpdate(*this, info);
                break;
            case Callback::Exit:
                e->raw->OnStateExit(*this, info);
                break;
        }
        if (!self) return;  // destroyed by the callback: touch nothing
        // The state has moved on, so the remaining listeners are not told about the old one. This
        // breaks instead of returning so that `dispatching_` is still counted down.
        if (serial_ != serial) break;
    }
    if (--dispatching_ == 0)
        listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                        [](const auto& x) { return x->removed; }),
                         listeners_.end());
}

// ---------------------------------------------------------------- states

bool Animator::Play(std::string_view state) {
    const int i = controller_ ? controller_->FindState(state) : -1;
    if (i < 0) {
        Log::Warn("Play on '{}': no state '{}'", gameObject() ? gameObject()->name() : "?", state);
        return false;
    }
    if (!isActiveAndEnabled()) {
        // Not running: the state is entered on the first frame it runs.
        ++serial_;
        current_ = i;
        entered_ = passBegun_ = false;
        passIndex_ = 0;
        passTime_ = 0;
        return true;
    }
    ChangeState(i);
    return true;
}

// Exit is sent while `current_` still names the old state, Enter once the new one is in place with
// its clock at 0. If the Exit callback of A, on the way to B, plays C, then C is entered and B
// never is.
void Animator::ChangeState(int index) {
    Handle<Animator> self(this);
    const unsigned long serial = ++serial_;
    if (entered_) {
        // Cleared before the callback, so a Play from inside it does not send Exit for the same
        // state again.
        entered_ = false;
        Dispatch(Callback::Exit);
        if (!self || serial_ != serial) return;  // the exit callback moved on already
    }
    current_ = index;
    passBegun_ = false;
    passIndex_ = 0;
    passTime_ = 0;
    // Set before the callback, so a Play from inside Enter sends this state its Exit.
    entered_ = true;
    Dispatch(Callback::Enter);
}

bool Animator::Running(unsigned long serial) const {
    return serial_ == serial && isActiveAndEnabled();
}

// A state without length is at its end from the start, and one that does not loop stays at its
// end, since its clock keeps running.
bool Animator::AtEnd() const {
    const auto* s = Current();
    return s && (s->length <= 0 || passTime_ + kEps >= s->length);
}

// All conditions must hold. An empty list holds too, which is how a link that waits only for the
// end passes.
bool Animator::Holds(const Link& l) const {
    using M = AnimatorController::ConditionMode;
    for (const Cond& c : l.conds) {
        const int v = values_[static_cast<size_t>(c.param)];
        bool ok = false;
        switch (c.mode) {
            case M::Trigger:
            case M::True:
                ok = v != 0;
                break;
            case M::False:
                ok = v == 0;
                break;
            case M::Equals:
                ok = v == c.value;
                break;
            case M::Greater:
                ok = v > c.value;
                break;
            case M::Less:
                ok = v < c.value;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

int Animator::ReadyTransition() const {
    // The answer reads the parameters, the current state and whether its play is at its end
    // (the links change only with the controller, which resets the parameters); most frames
    // change none of them, and then the answer of the last call holds.
    const bool atEnd = AtEnd();
    if (ready_.values == valuesRevision_ && ready_.state == current_ && ready_.atEnd == atEnd)
        return ready_.answer;
    ready_ = {valuesRevision_, current_, atEnd, FirstHolding(atEnd)};
    return ready_.answer;
}

// Returns the index of the first usable link, or -1. Any-state links come before the state's own.
int Animator::FirstHolding(bool atEnd) const {
    for (const int i : anyLinks_) {
        const Link& l = links_[static_cast<size_t>(i)];
        // An any-state transition re-enters its own target only when it uses up a trigger.
        if (l.to == current_ && !l.usesTrigger) continue;
        if (l.atEnd && !atEnd) continue;
        if (Holds(l)) return i;
    }
    if (current_ < 0 || static_cast<size_t>(current_) >= stateLinks_.size()) return -1;
    for (const int i : stateLinks_[static_cast<size_t>(current_)]) {
        const Link& l = links_[static_cast<size_t>(i)];
        if (l.atEnd && !atEnd) continue;
        if (Holds(l)) return i;
    }
    return -1;
}

// Fires the events after `lo` up to and including `hi`, plus those at `lo` when a play begins.
// With an event at 0.5, a frame from 0 to 0.5 fires it and the next, from 0.5 to 1, skips it.
// Returns false when a callback destroyed, disabled or moved on the animator; the caller must then
// stop touching it.
bool Animator::FireEvents(double lo, double hi, bool includeLo) {
    const auto* st = Current();
    if (!st || st->events.empty()) return true;
    Handle<Animator> self(this);
    const unsigned long serial = serial_;
    for (const auto& e : st->events) {  // in time order
        const double t = e.time;
        if (t > hi + kEps) break;
        if (includeLo ? t + kEps < lo : t <= lo + kEps) continue;
        gameObject()->SendEvent(e.name, e.arg);
        if (!self || !Running(serial)) return false;
    }
    return true;
}

// Splits a frame over the plays of a looping state. With length 1, the clock at 0.8 and dt 0.5, it
// fires events up to 1, counts the play, then fires those from 0 to 0.3 and leaves the clock at
// 0.3. Returns false under the same terms as FireEvents. Needs a current state, which Step checks.
bool Animator::AdvanceClock(double dt) {
    const auto* st = Current();
    const double length = st->length;
    // Negative and NaN times count as 0; a play that begins still fires its events at time 0.
    double remaining = dt > 0 ? dt : 0;
    for (int plays = 0;; ++plays) {
        const bool begin = !passBegun_;
        passBegun_ = true;
        const double lo = passTime_;
        const double hi = lo + remaining;
        const bool events = !st->events.empty();
        // Without a loop or a length there is no next play, so the clock simply runs on.
        if (!st->loop || length <= 0 || hi + kEps < length) {
            passTime_ = hi;
            return !events || FireEvents(lo, hi, begin);
        }
        // This play ends within the frame.
        if (events && !FireEvents(lo, length, begin)) return false;
        // Puts the clock exactly on the end so that AtEnd is true and links waiting for the end
        // are considered before another play starts.
        passTime_ = length;
        if (ReadyTransition() >= 0) return true;  // leave at the end of the play
        ++passIndex_;
        passTime_ = 0;
        // Makes the next play include its events at time 0.
        passBegun_ = false;
        // Landing right on the end: the next play begins with the next frame, so every play's
        // first events come one frame after the play before it ended, like the first play's.
        if (hi <= length + kEps) return true;
        remaining = hi - length;
        if (plays + 1 >= kMaxPlaysPerFrame) return true;  // the rest of a huge frame is dropped
    }
}

// Callbacks may change the state at several points; each check that follows one then ends the
// step, and the new state gets its clock time from the next Step.
void Animator::Step(float dt) {
    if (!Current()) return;
    const Stepping stepping;  // callbacks may swap the controller or end the animator
    Handle<Animator> self(this);
    const unsigned long serial = serial_;
    if (!entered_) {
        entered_ = true;
        Dispatch(Callback::Enter);
        if (!self || !Running(serial)) return;
    }
    if (!AdvanceClock(dt)) return;
    Dispatch(Callback::Update);
    if (!self || !Running(serial)) return;
    // Asked after Update, so parameters set by its callbacks count in this frame.
    const int t = ReadyTransition();
    if (t < 0) return;
    const Link& l = links_[static_cast<size_t>(t)];
    // Triggers are used up before the change, so one that an Exit or Enter callback sets again is
    // kept for later. Only those of the link taken are cleared.
    for (const Cond& c : l.conds)
        if (c.mode == AnimatorController::ConditionMode::Trigger)
            SetValue(c.param, 0);
    // The index is passed by value, so a callback that swaps the controller and clears `links_`
    // does not affect it.
    ChangeState(l.to);
}

// ---------------------------------------------------------------- lifecycle

void Animator::OnEnable() {
    // The flag stays set through a disable, so enabling again does not register the animator
    // twice.
    if (!registered_) {
        registered_ = true;
        Runtime::Get().animators().Register(this);
    }
}

// Sends no Exit callback. Parameters set so far, triggers included, are lost, and the animator
// starts over from the default state.
void Animator::OnDisable() {
    ResetState();
}

}  // namespace engine
