#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/EngineFixture.h"
#include "engine/GameObject.h"

using namespace engine;

namespace {

using Mode = AnimatorController::ConditionMode;

std::vector<std::string>* g_log = nullptr;

void Note(const std::string& what) {
    if (g_log) g_log->push_back(what + "@" + std::to_string(engine::Runtime::Get().frameCount()));
}

// Hears the animation events of its object.
struct EventRecorder : Component {
    void OnEvent(const std::string& event, const std::string& arg) override {
        Note(arg.empty() ? event : event + "(" + arg + ")");
    }
};

struct StateRecorder : AnimatorStateListener {
    std::string tag;
    explicit StateRecorder(std::string t) : tag(std::move(t)) {}
    void OnStateEnter(Animator&, const AnimatorStateInfo& s) override {
        Note(tag + " enter " + s.name);
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& s) override {
        Note(tag + " exit " + s.name);
    }
};

// A component that listens for its own object's animator.
struct UpdateCounter : Component, AnimatorStateListener {
    int updates = 0;
    float lastNormalized = -1;
    void OnStateUpdate(Animator&, const AnimatorStateInfo& s) override {
        ++updates;
        lastNormalized = s.normalizedTime;
    }
};

class AnimatorTest : public EngineTest {
  protected:
    std::vector<std::string> log;
    GameObject* obj = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        g_log = &log;
        obj = GameObject::Create("animated");
        obj->AddComponent<EventRecorder>();
    }
    void TearDown() override {
        g_log = nullptr;
        EngineTest::TearDown();
    }
    Animator* Make(AnimatorController c) {
        return obj->AddComponent<Animator>(
            std::make_shared<const AnimatorController>(std::move(c)));
    }
};

AnimatorController HitController() {
    AnimatorController c("Hit");
    c.AddState({"Idle", 1, true, {}});
    c.AddState({"Hit", 0.5f, false, {{0, "Start", ""}, {0.25f, "Mid", "7"}, {0.5f, "End", ""}}});
    c.AddTrigger("Damage");
    c.AddTransition({"Idle", "Hit", {{"Damage", Mode::Trigger, 0}}, false});
    c.AddTransition({"Hit", "Idle", {}, true});
    return c;
}

}  // namespace

TEST_F(AnimatorTest, EventsFireOnceInTheFrameTheirTimeIsReached) {
    AnimatorController c("One");
    c.AddState({"Hit", 0.5f, false, {{0, "Start", ""}, {0.25f, "Mid", "7"}, {0.5f, "End", ""}}});
    Animator* a = Make(c);
    rt().RunFrames(64);
    EXPECT_EQ(log, (std::vector<std::string>{"Start@1", "Mid(7)@16", "End@32"}));
    EXPECT_TRUE(a->IsInState("Hit"));
    EXPECT_FLOAT_EQ(a->normalizedTime(), 2);  // a one-shot state's clock runs on
}

TEST_F(AnimatorTest, LoopingEventsFireAgainInEveryPlay) {
    AnimatorController c("Loop");
    c.AddState({"Spin", 0.25f, true, {{0, "Begin", ""}, {0.125f, "Half", ""}}});
    Animator* a = Make(c);
    rt().RunFrames(40);
    EXPECT_EQ(log, (std::vector<std::string>{"Begin@1", "Half@8", "Begin@17", "Half@24", "Begin@33",
                                             "Half@40"}));
    EXPECT_FLOAT_EQ(a->normalizedTime(), 2.5f);
}

TEST_F(AnimatorTest, TriggerStartsTheTransitionAndIsUsedUp) {
    Animator* a = Make(HitController());
    rt().RunFrames(3);
    EXPECT_TRUE(a->IsInState("Idle"));

    a->SetTrigger("Damage");
    rt().Step();  // frame 4: taken in the same frame
    EXPECT_TRUE(a->IsInState("Hit"));
    EXPECT_EQ(a->normalizedTime(), 0);
    rt().RunFrames(32);  // frames 5..36: the whole Hit state, then back at its end
    EXPECT_TRUE(a->IsInState("Idle"));
    EXPECT_EQ(log, (std::vector<std::string>{"Start@5", "Mid(7)@20", "End@36"}));
    rt().RunFrames(10);
    EXPECT_TRUE(a->IsInState("Idle"));  // the trigger was used up

    a->SetTrigger("Damage");
    a->ResetTrigger("Damage");
    rt().Step();
    EXPECT_TRUE(a->IsInState("Idle"));
    // Unknown names are logged and ignored.
    a->SetTrigger("Nope");
    a->SetBool("Damage", true);  // wrong kind
    EXPECT_FALSE(a->GetBool("Damage"));
    EXPECT_EQ(a->GetInteger("Nope"), 0);
    rt().Step();
    EXPECT_TRUE(a->IsInState("Idle"));
}

TEST_F(AnimatorTest, BoolAndIntConditions) {
    AnimatorController c("Cond");
    for (const char* s : {"Idle", "On", "Low", "High", "Exact"}) c.AddState({s, 1, true, {}});
    c.AddBool("Lit").AddInt("HP", 3);
    c.AddTransition({"Idle", "On", {{"Lit", Mode::True, 0}}, false});
    c.AddTransition({"On", "Idle", {{"Lit", Mode::False, 0}}, false});
    c.AddTransition({"Idle", "Low", {{"HP", Mode::Less, 1}}, false});
    c.AddTransition({"*", "High", {{"HP", Mode::Greater, 5}}, false});
    c.AddTransition({"High", "Exact", {{"HP", Mode::Equals, 7}}, false});
    Animator* a = Make(c);
    EXPECT_EQ(a->GetInteger("HP"), 3);

    struct Step {
        const char* param;
        int value;
        const char* state;
    };
    const Step steps[] = {
        {"Lit", 1, "On"},   {"Lit", 1, "On"},  {"Lit", 0, "Idle"}, {"HP", 1, "Idle"},
        {"HP", 0, "Low"},   {"HP", 5, "Low"},  {"HP", 6, "High"},  // any state
        {"HP", 6, "High"},  // no re-entering its own target without a trigger
        {"HP", 7, "Exact"}, {"HP", 8, "High"},
    };
    for (const auto& s : steps) {
        if (std::string(s.param) == "Lit")
            a->SetBool("Lit", s.value != 0);
        else
            a->SetInteger("HP", s.value);
        rt().Step();
        EXPECT_EQ(a->currentStateName(), s.state) << s.param << "=" << s.value;
    }
    EXPECT_FALSE(a->GetBool("Lit"));
    EXPECT_EQ(a->GetInteger("HP"), 8);
}

TEST_F(AnimatorTest, AtEndTransitionWaitsForTheEndOfThePlay) {
    AnimatorController c("End");
    c.AddState({"Shot", 0.25f, false, {}});
    c.AddState({"Loop", 0.25f, true, {{0, "LoopStart", ""}}});
    c.AddState({"Done", 1, false, {}});
    c.AddBool("Stop");
    c.AddTransition({"Shot", "Loop", {}, true});
    c.AddTransition({"Loop", "Done", {{"Stop", Mode::True, 0}}, true});
    Animator* a = Make(c);
    rt().RunFrames(15);
    EXPECT_TRUE(a->IsInState("Shot"));
    rt().Step();  // frame 16: 0.25 s reached
    EXPECT_TRUE(a->IsInState("Loop"));

    rt().RunFrames(20);  // frames 17..36: plays start at 17 and 33
    a->SetBool("Stop", true);
    rt().RunFrames(11);  // mid-play: stays until frame 48 ends the play
    EXPECT_TRUE(a->IsInState("Loop"));
    rt().Step();
    EXPECT_TRUE(a->IsInState("Done"));
    // The play that ended at 48 did not start another one first.
    EXPECT_EQ(log, (std::vector<std::string>{"LoopStart@17", "LoopStart@33"}));
}

TEST_F(AnimatorTest, StateListenersHearEnterUpdateAndExit) {
    Animator* a = Make(HitController());
    auto all = std::make_shared<StateRecorder>("all");
    a->AddStateListener(all);
    a->AddStateListener(std::make_shared<StateRecorder>("hit"), "Hit");
    auto* counter = obj->AddComponent<UpdateCounter>();
    a->AddStateListener(counter, "Hit");

    rt().Step();
    EXPECT_EQ(log, (std::vector<std::string>{"all enter Idle@1"}));
    log.clear();
    a->SetTrigger("Damage");
    rt().Step();
    EXPECT_EQ(log,
              (std::vector<std::string>{"all exit Idle@2", "all enter Hit@2", "hit enter Hit@2"}));
    EXPECT_EQ(counter->updates, 0);  // entered after this frame's update
    log.clear();
    rt().RunFrames(16);
    EXPECT_EQ(counter->updates, 16);
    EXPECT_FLOAT_EQ(counter->lastNormalized, 0.5f);

    // Play switches at once; a removed or destroyed listener hears nothing more.
    a->RemoveStateListener(all.get());
    GameObject::Destroy(counter);
    rt().Step();
    log.clear();
    EXPECT_TRUE(a->Play("Idle"));
    EXPECT_TRUE(a->IsInState("Idle"));
    EXPECT_EQ(log, (std::vector<std::string>{"hit exit Hit@19"}));
    EXPECT_FALSE(a->Play("Nowhere"));
    EXPECT_TRUE(a->IsInState("Idle"));
}

TEST_F(AnimatorTest, InactiveAnimatorStandsStillAndStartsAfreshWhenBack) {
    AnimatorController c = HitController();
    c.AddInt("HP", 3);
    Animator* a = Make(c);
    a->SetTrigger("Damage");
    rt().RunFrames(8);
    ASSERT_TRUE(a->IsInState("Hit"));
    a->SetInteger("HP", 1);
    log.clear();

    obj->SetActive(false);
    rt().RunFrames(64);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(a->IsInState("Idle"));  // reset when it went inactive
    EXPECT_EQ(a->GetInteger("HP"), 3);

    // Told to play while inactive: entered on its first running frame.
    a->Play("Hit");
    rt().Step();
    EXPECT_TRUE(log.empty());
    obj->SetActive(true);
    rt().Step();
    EXPECT_EQ(log, (std::vector<std::string>{"Start@74"}));

    a->SetEnabled(false);
    rt().RunFrames(40);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(AnimatorTest, EventHandlerThatSwitchesStateCutsTheOldStateShort) {
    struct Switcher : Component {
        void OnEvent(const std::string& event, const std::string&) override {
            if (event == "First") gameObject()->GetComponent<Animator>()->Play("Other");
        }
    };
    obj->AddComponent<Switcher>();
    AnimatorController c("Cut");
    c.AddState({"Start", 1, false, {{0.25f, "First", ""}, {0.25f, "Second", ""}}});
    c.AddState({"Other", 1, false, {{0, "OtherStart", ""}}});
    Animator* a = Make(c);
    rt().RunFrames(17);
    EXPECT_TRUE(a->IsInState("Other"));
    EXPECT_EQ(log, (std::vector<std::string>{"First@16", "OtherStart@17"}));
}

// An event handler may swap the controller in the middle of a step: the step that delivered the
// event ends on the old one's data (kept until the step returns), and the new one runs from the
// next frame.
TEST_F(AnimatorTest, EventHandlerThatSwapsTheControllerEndsTheStepSafely) {
    struct Swapper : Component {
        void OnEvent(const std::string& event, const std::string&) override {
            if (event != "Swap") return;
            AnimatorController next("Next");
            next.AddState({"Fresh", 1, false, {{0, "FreshStart", ""}}});
            gameObject()->GetComponent<Animator>()->SetController(std::make_shared<const AnimatorController>(next));
        }
    };
    obj->AddComponent<Swapper>();
    AnimatorController c("Old");
    c.AddState({"Start", 1, false, {{0.25f, "Swap", ""}, {0.25f, "Late", ""}}});
    Animator* a = Make(c);
    rt().RunFrames(17);
    EXPECT_TRUE(a->IsInState("Fresh"));
    EXPECT_EQ(log, (std::vector<std::string>{"Swap@16", "FreshStart@17"}));
}

TEST_F(AnimatorTest, RunsAControllerReadFromJson) {
    auto c = AnimatorController::FromJson(R"({
      "parameters": [ {"name": "Damage", "type": "trigger"} ],
      "states": [ {"name": "Idle", "length": 1, "loop": true},
                  {"name": "Hit", "length": 0.25, "events": [ {"time": 0.125, "name": "Play", "arg": "13"} ]} ],
      "transitions": [ {"from": "*", "to": "Hit", "conditions": [ {"parameter": "Damage", "mode": "trigger"} ]},
                       {"from": "Hit", "to": "Idle", "atEnd": true} ] })");
    ASSERT_TRUE(c);
    Animator* a = obj->AddComponent<Animator>();
    a->SetController(std::make_shared<const AnimatorController>(*c));
    rt().Step();
    a->SetTrigger("Damage");
    rt().Step();
    EXPECT_TRUE(a->IsInState("Hit"));
    a->SetTrigger("Damage");  // any state re-enters its target when a trigger is used
    rt().RunFrames(4);
    EXPECT_TRUE(a->IsInState("Hit"));
    rt().RunFrames(20);
    EXPECT_TRUE(a->IsInState("Idle"));
    EXPECT_EQ(log, (std::vector<std::string>{"Play(13)@11"}));
}

TEST_F(AnimatorTest, SceneSwitchFromAnEventTearsTheAnimatorDownSafely) {
    struct Loader : Component {
        void OnEvent(const std::string& event, const std::string&) override {
            if (event == "Leave") engine::Runtime::Get().LoadSceneImmediate("Next");
        }
    };
    rt().RegisterScene("Next", [](Scene&) {});
    obj->AddComponent<Loader>();
    auto listener = std::make_shared<StateRecorder>("l");
    AnimatorController c("Leave");
    c.AddState({"Go", 1, false, {{0.125f, "Leave", ""}, {0.125f, "After", ""}}});
    Animator* a = Make(c);
    a->AddStateListener(listener);
    obj = nullptr;
    rt().RunFrames(20);
    EXPECT_EQ(log, (std::vector<std::string>{"l enter Go@1", "Leave@8"}));
    EXPECT_EQ(rt().animators().Count(), 0u);
}

// Which transition a frame takes: the any-state ones come first, then those leaving the current
// state, each in the order they were added; a transition from another state is never taken.
TEST_F(AnimatorTest, TransitionsAreTriedAnyStateFirstThenTheCurrentStatesInOrder) {
    AnimatorController c("Order");
    for (const char* s : {"A", "B", "C", "D", "E"}) c.AddState({s, 1, true, {}});
    c.AddBool("ab").AddBool("ac").AddBool("ba").AddBool("any").AddTrigger("go");
    c.AddTransition({"A", "B", {{"ab", Mode::True, 0}}, false});
    c.AddTransition({"B", "A", {{"ba", Mode::True, 0}}, false});
    c.AddTransition({"A", "C", {{"ac", Mode::True, 0}}, false});
    c.AddTransition({"*", "E", {{"any", Mode::True, 0}}, false});  // added after A's, tried before
    c.AddTransition({"C", "D", {{"go", Mode::Trigger, 0}}, false});
    c.AddTransition({"D", "A", {}, true});

    struct Case {
        const char* name;
        std::vector<const char*> bools;  // set true before the frame
        bool trigger;
        std::vector<const char*> path;  // the state after each frame
    };
    const Case cases[] = {
        {"first of the current state's", {"ab", "ac"}, false, {"B", "B"}},
        {"a later one when the first fails", {"ac"}, false, {"C", "C"}},
        {"another state's never from here", {"ba"}, false, {"A", "A"}},
        {"any-state before the current state's", {"ab", "any"}, false, {"E", "E"}},
        {"trigger then the end of the play", {"ac"}, true, {"C", "D", "D"}},
    };
    for (const Case& k : cases) {
        Animator* a = Make(c);
        for (const char* b : k.bools) a->SetBool(b, true);
        if (k.trigger) a->SetTrigger("go");
        std::vector<std::string> seen;
        for (size_t f = 0; f < k.path.size(); ++f) {
            rt().Step();
            seen.push_back(a->currentStateName());
        }
        EXPECT_EQ(seen, std::vector<std::string>(k.path.begin(), k.path.end())) << k.name;
        GameObject::Destroy(a);
        rt().Step();
    }
}

// The transition search answers again after each kind of change it reads: a parameter, the
// current state, the end of the play and the controller. Each case first runs frames in which
// nothing holds, then makes the change; the next frame must take the transition.
TEST_F(AnimatorTest, ATransitionIsSoughtAfreshAfterEachKindOfChange) {
    AnimatorController c("Fresh");
    c.AddState({"A", 0.25f, true, {}});
    c.AddState({"B", 1, true, {}});
    c.AddState({"T", 1, true, {}});
    c.AddBool("x").AddInt("n").AddTrigger("t").AddBool("atB", true);
    c.AddTransition({"A", "T", {{"x", Mode::True, 0}}, false});
    c.AddTransition({"A", "T", {{"n", Mode::Equals, 2}}, false});
    c.AddTransition({"A", "T", {{"t", Mode::Trigger, 0}}, false});
    c.AddTransition({"B", "T", {{"atB", Mode::True, 0}}, false});
    AnimatorController ended("Ended");  // A leaves at the end of its play once x holds
    ended.AddState({"A", 0.25f, true, {}});
    ended.AddState({"T", 1, true, {}});
    ended.AddBool("x");
    ended.AddTransition({"A", "T", {{"x", Mode::True, 0}}, true});
    AnimatorController other("Other");  // its first state leaves at once on a default
    other.AddState({"A", 1, true, {}});
    other.AddState({"T", 1, true, {}});
    other.AddBool("on", true);
    other.AddTransition({"A", "T", {{"on", Mode::True, 0}}, false});

    struct Case {
        const char* name;
        const AnimatorController* controller;
        bool xFirst;  // x holds from the start
        std::function<void(Animator&)> change;
        int framesAfter;  // frames until the transition is due
    };
    const Case cases[] = {
        {"a bool", &c, false, [](Animator& a) { a.SetBool("x", true); }, 1},
        {"an int", &c, false, [](Animator& a) { a.SetInteger("n", 2); }, 1},
        {"a trigger", &c, false, [](Animator& a) { a.SetTrigger("t"); }, 1},
        {"the state", &c, false, [](Animator& a) { a.Play("B"); }, 1},
        // Nothing but time changes: the play of A ends in its sixteenth frame.
        {"the end of the play", &ended, true, [](Animator&) {}, 13},
        {"the controller", &c, false,
         [&other](Animator& a) { a.SetController(std::make_shared<const AnimatorController>(other)); }, 1},
    };
    for (const Case& k : cases) {
        Animator* a = Make(*k.controller);
        if (k.xFirst) a->SetBool("x", true);
        rt().RunFrames(3);
        ASSERT_TRUE(a->IsInState("A")) << k.name;
        k.change(*a);
        for (int f = 1; f < k.framesAfter; ++f) {
            rt().Step();
            EXPECT_FALSE(a->IsInState("T")) << k.name << ", frame " << f;
        }
        rt().Step();
        EXPECT_TRUE(a->IsInState("T")) << k.name;
        GameObject::Destroy(a);
        rt().Step();
    }
}
