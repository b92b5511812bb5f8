#include "engine/Runtime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Camera.h"
#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"
#include "engine/Time.h"

using namespace engine;

namespace {

std::vector<std::string>* g_calls = nullptr;

struct Recorder : Component {
    std::string tag;
    explicit Recorder(std::string t = "r") : tag(std::move(t)) {}
    void Log(const std::string& what) {
        if (g_calls) g_calls->push_back(tag + ":" + what);
    }
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void FixedUpdate() override { Log("FixedUpdate"); }
    void Update() override { Log("Update"); }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }
};

struct Marker : Component {};

// A family of component types for lookups by a base that is not final.
struct KindBase : Component {};
template <int N>
struct Kind : KindBase {};
struct OtherKind : Component {};

// Works in one hook only; the other two are the empty base ones.
struct LateOnly : Component {
    void LateUpdate() override {
        if (g_calls) g_calls->push_back("late");
    }
};

// Records its fixed steps; in one it may pause one (itself too), then resume one.
struct Stepper : Component {
    std::string tag;
    Stepper* resume = nullptr;
    Stepper* pause = nullptr;
    explicit Stepper(std::string t) : tag(std::move(t)) {}
    void FixedUpdate() override {
        if (g_calls) g_calls->push_back(tag);
        if (Stepper* p = std::exchange(pause, nullptr)) p->PauseFixedUpdate();
        if (Stepper* r = std::exchange(resume, nullptr)) r->ResumeFixedUpdate();
    }
};

class RuntimeTest : public EngineTest {
protected:
    std::vector<std::string> calls;
    void SetUp() override {
        EngineTest::SetUp();
        g_calls = &calls;
    }
    void TearDown() override {
        g_calls = nullptr;
        EngineTest::TearDown();
    }
};

}  // namespace

TEST_F(RuntimeTest, LifecycleRunsInFrameOrder) {
    GameObject* g = GameObject::Create("a");
    g->AddComponent<Recorder>();
    EXPECT_EQ(calls, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
    calls.clear();
    rt().Step();
    EXPECT_EQ(calls,
              (std::vector<std::string>{"r:Start", "r:FixedUpdate", "r:Update", "r:LateUpdate"}));
    calls.clear();
    g->SetActive(false);
    GameObject::Destroy(g);
    rt().Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"r:OnDisable", "r:OnDestroy"}));
}

// Components whose hooks turned out empty are no longer stepped; that must neither drop a hook
// that does work nor change the order of the ones that run.
TEST_F(RuntimeTest, EmptyHooksAreDroppedAndWorkingOnesKeepTheirOrder) {
    GameObject::Create("a")->AddComponent<Recorder>("a");
    GameObject::Create("late")->AddComponent<LateOnly>();
    GameObject::Create("m")->AddComponent<Marker>();
    GameObject* b = GameObject::Create("b");
    b->AddComponent<Recorder>("b");
    for (int frame = 0; frame < 3; ++frame) rt().Step();
    calls.clear();
    b->SetActive(false);
    rt().Step();
    b->SetActive(true);
    GameObject::Create("c")->AddComponent<Recorder>("c");
    calls.clear();
    rt().Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"c:Start", "a:FixedUpdate", "b:FixedUpdate", "c:FixedUpdate", "a:Update",
                                               "b:Update", "c:Update", "a:LateUpdate", "late", "b:LateUpdate",
                                               "c:LateUpdate"}));
}

TEST_F(RuntimeTest, HandleReadsNullAfterDestroyAndObjectLeavesQueriesAtOnce) {
    GameObject* g = GameObject::Create("victim");
    auto* m = g->AddComponent<Marker>();
    Handle<GameObject> hg(g);
    Handle<Marker> hm(m);
    ASSERT_EQ(rt().Find("victim"), g);
    ASSERT_EQ(rt().FindObjectOfType<Marker>(), m);

    GameObject::Destroy(g);
    EXPECT_EQ(rt().Find("victim"), nullptr);
    EXPECT_EQ(rt().FindObjectOfType<Marker>(), nullptr);
    EXPECT_TRUE(hg);  // still there until the end of the frame
    rt().Step();
    EXPECT_FALSE(hg);
    EXPECT_FALSE(hm);
    EXPECT_EQ(hm.get(), nullptr);
}

TEST_F(RuntimeTest, DestroyingParentTakesChildren) {
    GameObject* p = GameObject::Create("p");
    GameObject* c = GameObject::Create("c", p);
    c->AddComponent<Recorder>("child");
    Handle<GameObject> hc(c);
    GameObject::Destroy(p);
    rt().Step();
    EXPECT_FALSE(hc);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "child:OnDestroy"), calls.end());
}

TEST_F(RuntimeTest, InactiveObjectsAreNotFoundAndDeferAwake) {
    GameObject* g = GameObject::Create("hidden");
    g->SetActive(false);
    g->AddComponent<Recorder>();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(rt().FindObjectOfType<Recorder>(), nullptr);
    g->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
    EXPECT_NE(rt().FindObjectOfType<Recorder>(), nullptr);
}

TEST_F(RuntimeTest, PlainLoadSwitchesAtNextFrameAndPersistentObjectsSurvive) {
    SceneManager::Register("A", [](Scene&) { GameObject::Create("inA")->AddComponent<Recorder>("a"); });
    SceneManager::Register("B", [](Scene&) { GameObject::Create("inB")->AddComponent<Recorder>("b"); });
    ASSERT_TRUE(rt().LoadSceneImmediate("A"));
    GameObject* keeper = GameObject::Create("keeper");
    GameObject::DontDestroyOnLoad(keeper);
    rt().Step();

    SceneManager::LoadScene("B");
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "A");
    calls.clear();
    rt().Step();
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "B");
    EXPECT_EQ(rt().Find("inA"), nullptr);
    EXPECT_NE(rt().Find("inB"), nullptr);
    EXPECT_EQ(rt().Find("keeper"), keeper);
    // The old scene's objects are torn down before the new one wakes.
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[0], "a:OnDisable");
    EXPECT_EQ(calls[1], "a:OnDestroy");
    EXPECT_EQ(calls[2], "b:Awake");
}

TEST_F(RuntimeTest, BackgroundLoadHoldsActivationAtNinetyPercent) {
    SceneManager::Register("Next", [](Scene&) { GameObject::Create("next"); });
    auto op = SceneManager::LoadSceneAsync("Next");
    ASSERT_TRUE(op);
    op->allowSceneActivation = false;
    rt().RunFrames(50);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(rt().Find("next"), nullptr);
    op->allowSceneActivation = true;
    rt().Step();
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_NE(rt().Find("next"), nullptr);
}

TEST_F(RuntimeTest, UnknownSceneIsRefusedAndKeepsTheCurrentOne) {
    SceneManager::Register("A", [](Scene&) { GameObject::Create("inA"); });
    rt().LoadSceneImmediate("A");
    EXPECT_FALSE(rt().LoadSceneImmediate("Nope"));
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nope"), nullptr);
    SceneManager::LoadScene("Nope");
    rt().Step();
    EXPECT_NE(rt().Find("inA"), nullptr);
}

TEST_F(RuntimeTest, SceneBuilderAwakesAfterWholeSceneExists) {
    struct Peer : Component {
        bool sawOther = false;
        void Awake() override { sawOther = Runtime::Get().Find("second") != nullptr; }
    };
    Peer* peer = nullptr;
    SceneManager::Register("S", [&](Scene&) {
        peer = GameObject::Create("first")->AddComponent<Peer>();
        GameObject::Create("second");
    });
    rt().LoadSceneImmediate("S");
    ASSERT_NE(peer, nullptr);
    EXPECT_TRUE(peer->sawOther);
}

TEST_F(RuntimeTest, TemplatesInstantiateByNameAndUnknownNamesAnswerNull) {
    Templates::Register("Thing", [](GameObject& g) { g.AddComponent<Recorder>("t"); });
    GameObject* parent = GameObject::Create("parent");
    GameObject* g = Templates::Instantiate("Thing", parent);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->name(), "Thing");
    EXPECT_EQ(g->parent(), parent);
    EXPECT_NE(g->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"t:Awake", "t:OnEnable"}));
    EXPECT_EQ(Templates::Instantiate("NoSuchThing"), nullptr);
    Templates::Unregister("Thing");
}

// Every component a template builds is woken once, in the order of the objects and their
// components, however often the building put an object on the wake list, and whatever the
// callbacks switch on or add while the wake runs.
TEST_F(RuntimeTest, ATemplateWakesEachComponentOnceInOrder) {
    struct Switcher : Recorder {
        std::function<void()> onAwake;
        explicit Switcher(std::string t) : Recorder(std::move(t)) {}
        void Awake() override {
            Recorder::Awake();
            if (onAwake) onAwake();
        }
    };
    Templates::Register("Built", [](GameObject& g) {
        auto* a = g.AddComponent<Recorder>("a");
        a->SetEnabled(false);
        auto* b = g.AddComponent<Switcher>("b");
        b->onAwake = [a, &g] {
            a->SetEnabled(true);
            GameObject::Create("late", &g)->AddComponent<Recorder>("c");
        };
        GameObject* kid = GameObject::Create("kid", &g);
        kid->AddComponent<Recorder>("d");
        kid->AddComponent<Recorder>("e");
        GameObject::Create("grandchild", kid)->AddComponent<Recorder>("f");
        kid->AddComponent<Recorder>("g");
    });
    ASSERT_NE(Templates::Instantiate("Built"), nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:Awake", "b:Awake", "a:OnEnable", "c:Awake", "c:OnEnable",
                                               "b:OnEnable", "d:Awake", "d:OnEnable", "e:Awake", "e:OnEnable",
                                               "g:Awake", "g:OnEnable", "f:Awake", "f:OnEnable"}));
    calls.clear();
    rt().Step();
    for (const char* tag : {"a", "b", "c", "d", "e", "f", "g"})
        EXPECT_EQ(std::count(calls.begin(), calls.end(), std::string(tag) + ":Start"), 1) << tag;
    Templates::Unregister("Built");
}

TEST_F(RuntimeTest, FixedStepsAccumulateScaledTime) {
    struct Counter : Component {
        int fixed = 0;
        void FixedUpdate() override { ++fixed; }
    };
    rt().SetFrameDelta(1.0f / 64.0f);
    rt().SetFixedDelta(1.0f / 32.0f);
    auto* c = GameObject::Create("c")->AddComponent<Counter>();
    rt().RunFrames(64);
    EXPECT_EQ(c->fixed, 32);
    Time::SetTimeScale(0);
    rt().RunFrames(10);
    EXPECT_EQ(c->fixed, 32);
    EXPECT_DOUBLE_EQ(Time::time(), 1.0);
    EXPECT_DOUBLE_EQ(Time::unscaledTime(), 74.0 / 64.0);
}

TEST_F(RuntimeTest, RestartedClocksStepLikeAFreshStartAndKeepWhatWaitsHaveLeft) {
    struct Counter : Component {
        std::vector<long> fixedFrames;
        long resumedFrame = -1;
        void FixedUpdate() override { fixedFrames.push_back(Time::frameCount()); }
        Routine WaitOneSecond() {
            co_await WaitForSeconds(1.0f);
            resumedFrame = Time::frameCount();
        }
    };
    rt().SetFrameDelta(1.0f / 60.0f);
    rt().SetFixedDelta(0.02f);
    auto* c = GameObject::Create("c")->AddComponent<Counter>();
    rt().RunFrames(7);  // the fixed step is now out of phase with a fresh start
    c->StartCoroutine(c->WaitOneSecond());
    rt().RunFrames(30);  // half of the wait is gone
    Time::SetTimeScale(0.5f);
    rt().RestartClocks();
    c->fixedFrames.clear();
    rt().RunFrames(10);
    EXPECT_EQ(Time::frameCount(), 10);
    EXPECT_DOUBLE_EQ(Time::time(), 10.0 * static_cast<double>(1.0f / 60.0f));
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    // At 60 frames a second and 50 fixed steps a second a fresh start steps on frames 2..6, 8..12.
    EXPECT_EQ(c->fixedFrames, (std::vector<long>{2, 3, 4, 5, 6, 8, 9, 10}));
    EXPECT_EQ(c->resumedFrame, -1);
    rt().RunFrames(20);
    EXPECT_EQ(c->resumedFrame, 30);
}

TEST_F(RuntimeTest, WorldPositionFollowsParents) {
    GameObject* p = GameObject::Create("p");
    p->SetLocalPosition({1, 2, 0});
    p->SetLocalScale({2, 2, 1});
    GameObject* c = GameObject::Create("c", p);
    c->SetLocalPosition({0.5f, -1, 0});
    EXPECT_EQ(c->position(), Vec3(2, 0, 0));
    c->SetParent(nullptr);
    EXPECT_EQ(c->position(), Vec3(2, 0, 0));
    c->SetParent(p, false);
    EXPECT_EQ(c->localPosition(), Vec3(2, 0, 0));
}

// The active flag is kept on each object instead of walked up the parents: after every kind of
// switch or move, each object of a small tree must read what its own flag and its ancestors' say.
TEST_F(RuntimeTest, ActiveInHierarchyFollowsEverySwitchAndMove) {
    GameObject* root = GameObject::Create("root");
    GameObject* mid = GameObject::Create("mid", root);
    GameObject* leaf = GameObject::Create("leaf", mid);
    GameObject* other = GameObject::Create("other");
    const auto walked = [](const GameObject* g) {
        for (; g; g = g->parent())
            if (!g->activeSelf()) return false;
        return true;
    };
    struct Case {
        const char* change;
        std::function<void()> apply;
    };
    const std::vector<Case> cases = {
        {"the root off", [&] { root->SetActive(false); }},
        {"a child made under an inactive parent", [&] { GameObject::Create("late", leaf); }},
        {"the middle off too", [&] { mid->SetActive(false); }},
        {"the root on, the middle still off", [&] { root->SetActive(true); }},
        {"the middle on", [&] { mid->SetActive(true); }},
        {"the leaf moved under an inactive object", [&] { other->SetActive(false), leaf->SetParent(other); }},
        {"the leaf moved to the root of the scene", [&] { leaf->SetParent(nullptr); }},
        {"the middle moved under the inactive object", [&] { mid->SetParent(other); }},
        {"the inactive object on", [&] { other->SetActive(true); }},
        {"the leaf off and moved back", [&] { leaf->SetActive(false), leaf->SetParent(mid); }},
    };
    for (const Case& c : cases) {
        c.apply();
        std::vector<GameObject*> all{root, mid, leaf, other};
        if (GameObject* late = leaf->FindChild("late")) all.push_back(late);
        for (const GameObject* g : all) EXPECT_EQ(g->activeInHierarchy(), walked(g)) << c.change << ": " << g->name();
    }
}

// Components join the step lists only when they start; one that starts late (its object was
// inactive, as the pool's idle objects are) still runs in the place of the order it was added in.
TEST_F(RuntimeTest, ComponentsThatStartLateRunInTheOrderTheyWereAdded) {
    GameObject::Create("a")->AddComponent<Recorder>("a");
    GameObject* idle = GameObject::Create("b");
    idle->SetActive(false);
    idle->AddComponent<Recorder>("b");
    GameObject* c = GameObject::Create("c");
    c->AddComponent<Recorder>("c");
    for (int frame = 0; frame < 3; ++frame) rt().Step();
    idle->SetActive(true);
    c->AddComponent<Recorder>("c2");
    calls.clear();
    rt().Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"b:Start", "c2:Start", "a:FixedUpdate", "b:FixedUpdate", "c:FixedUpdate",
                                               "c2:FixedUpdate", "a:Update", "b:Update", "c:Update", "c2:Update",
                                               "a:LateUpdate", "b:LateUpdate", "c:LateUpdate", "c2:LateUpdate"}));
}

// A paused fixed step comes back in its place: resumed from a member ahead of it in the same
// step it is called in that step, from one behind it only from the next, as if it had stayed
// and found nothing to do. Both before and after the lists have been compacted without it.
TEST_F(RuntimeTest, APausedFixedStepComesBackInItsPlace) {
    auto* a = GameObject::Create("a")->AddComponent<Stepper>("a");
    auto* s = GameObject::Create("s")->AddComponent<Stepper>("s");
    auto* z = GameObject::Create("z")->AddComponent<Stepper>("z");
    const auto step = [&] {
        calls.clear();
        rt().Step();
        return calls;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(step(), (V{"a", "s", "z"}));
    s->PauseFixedUpdate();
    EXPECT_TRUE(s->fixedUpdatePaused());
    EXPECT_EQ(step(), (V{"a", "z"}));  // and the lists are compacted without it
    a->resume = s;
    EXPECT_EQ(step(), (V{"a", "s", "z"}));
    EXPECT_FALSE(s->fixedUpdatePaused());
    a->pause = s;  // paused and resumed in one step, before any compaction
    z->resume = s;
    EXPECT_EQ(step(), (V{"a", "z"}));
    EXPECT_EQ(step(), (V{"a", "s", "z"}));
    s->pause = s;  // pauses itself; resumed from behind it in the same step
    z->resume = s;
    EXPECT_EQ(step(), (V{"a", "s", "z"}));
    EXPECT_EQ(step(), (V{"a", "s", "z"}));
    s->PauseFixedUpdate();
    EXPECT_EQ(step(), (V{"a", "z"}));
    a->pause = a;  // the place the member being called leaves is not taken by one behind it
    a->resume = s;
    EXPECT_EQ(step(), (V{"a", "s", "z"}));
    s->ResumeFixedUpdate();  // not paused: nothing changes
    EXPECT_EQ(step(), (V{"s", "z"}));
}

// A member that comes back in the middle of a list moves those behind it on: each of them can
// still be paused, destroyed or taken off its object, and comes back in its own place.
TEST_F(RuntimeTest, MembersBehindOneThatCameBackLeaveAndComeBackInTheirPlaces) {
    std::vector<Stepper*> s;
    for (const char* tag : {"a", "b", "c", "d", "e", "f"})
        s.push_back(GameObject::Create(tag)->AddComponent<Stepper>(tag));
    const auto step = [&] {
        calls.clear();
        rt().Step();
        return calls;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(step(), (V{"a", "b", "c", "d", "e", "f"}));
    s[1]->PauseFixedUpdate();
    EXPECT_EQ(step(), (V{"a", "c", "d", "e", "f"}));  // compacted: b's place is gone
    s[1]->ResumeFixedUpdate();                         // back in the middle, c..f move on
    EXPECT_EQ(step(), (V{"a", "b", "c", "d", "e", "f"}));
    s[3]->PauseFixedUpdate();
    EXPECT_EQ(step(), (V{"a", "b", "c", "e", "f"}));
    GameObject::Destroy(s[4]);  // the component alone
    EXPECT_EQ(step(), (V{"a", "b", "c", "f"}));
    GameObject::Destroy(s[5]->gameObject());
    s[2]->PauseFixedUpdate();
    EXPECT_EQ(step(), (V{"a", "b"}));
    s[3]->ResumeFixedUpdate();
    s[2]->ResumeFixedUpdate();
    EXPECT_EQ(step(), (V{"a", "b", "c", "d"}));
    s[0]->PauseFixedUpdate();
    s[3]->PauseFixedUpdate();
    EXPECT_EQ(step(), (V{"b", "c"}));
}

// Pausing before the start holds the component out of the fixed step from its start on, and
// one paused before a reset is never stepped again, whoever resumes it.
TEST_F(RuntimeTest, APauseHoldsFromTheStartAndNothingComesBackAcrossAReset) {
    GameObject* g = GameObject::Create("g");
    g->SetActive(false);
    auto* early = g->AddComponent<Stepper>("early");
    early->PauseFixedUpdate();
    g->SetActive(true);
    rt().Step();
    EXPECT_TRUE(calls.empty());
    early->ResumeFixedUpdate();
    rt().Step();
    EXPECT_EQ(calls, std::vector<std::string>{"early"});

    early->PauseFixedUpdate();
    const std::shared_ptr<Component> kept = g->components().front();  // outlives the reset
    Runtime::Reset();
    rt().SetFrameDelta(1.0f / 64.0f);
    rt().SetFixedDelta(1.0f / 64.0f);
    auto* fresh = GameObject::Create("fresh")->AddComponent<Stepper>("fresh");
    early->ResumeFixedUpdate();
    calls.clear();
    rt().Step();
    EXPECT_EQ(calls, std::vector<std::string>{"fresh"});
    (void)fresh;
}

// The step lists hold plain pointers: a component that goes in the middle of a frame (taken
// off its object, or its object destroyed) must never be stepped afterwards, and the ones
// after it keep their order.
TEST_F(RuntimeTest, ComponentsThatGoLeaveTheStepListsSafely) {
    GameObject* a = GameObject::Create("a");
    a->AddComponent<Recorder>("a");
    GameObject* b = GameObject::Create("b");
    auto* lone = b->AddComponent<Recorder>("b");
    GameObject* c = GameObject::Create("c");
    c->AddComponent<Recorder>("c");
    rt().Step();
    GameObject::Destroy(lone);
    GameObject::Destroy(a);
    rt().Step();  // both go at the end of this frame
    GameObject::Create("d")->AddComponent<Recorder>("d");
    calls.clear();
    rt().Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"d:Start", "c:FixedUpdate", "d:FixedUpdate", "c:Update", "d:Update",
                                               "c:LateUpdate", "d:LateUpdate"}));
}

// Handles share a count of their own, not the object's: copies, moves and assignments made
// before and after the object goes must all read null afterwards.
TEST_F(RuntimeTest, EveryCopyOfAHandleReadsNullOnceTheObjectIsGone) {
    GameObject* g = GameObject::Create("g");
    auto* m = g->AddComponent<Marker>();
    Handle<Marker> first(m);
    Handle<Component> widened = first;
    Handle<Marker> assigned;
    assigned = first;
    Handle<Marker> moved = std::move(assigned);
    Handle<Marker> reused(m);
    reused = Handle<Marker>(GameObject::Create("other")->AddComponent<Marker>());
    EXPECT_EQ(moved.get(), m);
    GameObject::Destroy(g);
    rt().Step();
    Handle<Marker> afterwards = first;
    for (const Handle<Component>& h : {Handle<Component>(first), widened, Handle<Component>(moved),
                                       Handle<Component>(afterwards)})
        EXPECT_EQ(h.get(), nullptr);
    EXPECT_NE(reused.get(), nullptr);
}

// A handle reads null from the moment the destroy ran, not only once the memory went: here the
// test keeps both components' memory, one handle was made before the destroy and one after
// (on a component of an inactive object, which nothing had made a handle to yet).
TEST_F(RuntimeTest, AHandleReadsNullOnceTheDestroyRanEvenWhileTheMemoryIsKept) {
    GameObject* g = GameObject::Create("g");
    auto* seen = g->AddComponent<Marker>();
    GameObject* idle = GameObject::Create("idle");
    idle->SetActive(false);
    auto* unseen = idle->AddComponent<Marker>();
    const std::shared_ptr<Component> keepSeen = g->components()[0];
    const std::shared_ptr<Component> keepUnseen = idle->components()[0];
    Handle<Marker> before(seen);
    GameObject::Destroy(g);
    GameObject::Destroy(idle);
    EXPECT_EQ(before.get(), seen);  // pending until the end of the frame
    rt().Step();
    ASSERT_TRUE(keepSeen->IsDestroyed());
    ASSERT_TRUE(keepUnseen->IsDestroyed());
    EXPECT_EQ(before.get(), nullptr);
    EXPECT_EQ(Handle<Marker>(seen).get(), nullptr);
    EXPECT_EQ(Handle<Marker>(unseen).get(), nullptr);
}

// Looking a component up by a type no one derives from compares the type only; it must still
// find exactly that type, skip others and ones being destroyed.
TEST_F(RuntimeTest, ComponentLookupByExactTypeSkipsOthersAndTheDestroyed) {
    GameObject* g = GameObject::Create("g");
    g->AddComponent<Marker>();
    auto* first = g->AddComponent<SpriteRenderer>();
    auto* second = g->AddComponent<SpriteRenderer>();
    EXPECT_EQ(g->GetComponent<SpriteRenderer>(), first);
    EXPECT_EQ(g->GetComponents<SpriteRenderer>(), (std::vector<SpriteRenderer*>{first, second}));
    EXPECT_EQ(g->GetComponent<Camera>(), nullptr);
    GameObject::Destroy(first);
    EXPECT_EQ(g->GetComponent<SpriteRenderer>(), second);
}

// Whether a component is a T is kept per most derived type: with more types than the kept
// table has places, every lookup still answers as the cast does, the second time round too.
TEST_F(RuntimeTest, ComponentLookupByABaseAnswersForEveryTypeAmongMany) {
    std::vector<GameObject*> kinds;
    [&]<int... N>(std::integer_sequence<int, N...>) {
        ((kinds.push_back(GameObject::Create("k")), kinds.back()->AddComponent<Kind<N>>()), ...);
    }(std::make_integer_sequence<int, 100>{});
    GameObject* other = GameObject::Create("o");
    other->AddComponent<Marker>();
    auto* o = other->AddComponent<OtherKind>();
    for (int round = 0; round < 2; ++round) {
        for (GameObject* g : kinds) {
            EXPECT_EQ(g->GetComponent<KindBase>(), g->components().front().get());
            EXPECT_EQ(g->GetComponent<OtherKind>(), nullptr);
        }
        EXPECT_EQ(other->GetComponent<KindBase>(), nullptr);
        EXPECT_EQ(other->GetComponent<OtherKind>(), o);
    }
}
