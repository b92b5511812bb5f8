/*
 * Exercises a pool that hands out scene objects by template name and takes them back for reuse.
 * The fixture registers three templates and fills the pool's name and parent lists, which belong
 * together by index. Tests usually set the buffer amounts, call Init to fill the idle lists, and
 * then move objects out with GetObjectForType and back with PoolObject. Destruction is deferred,
 * so a test that needs an object really gone runs a Step first.
 */
#include "_Module/DynamicObjectPool.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/Templates.h"

using namespace engine;
using namespace game;

namespace {

class DynamicObjectPoolTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The order matters: Cell, Score and Spark become entries 0, 1 and 2, and the tests use
        // those numbers to index parents and pooledObjects.
        for (const char* name : {"Cell", "Score", "Spark"}) {
            Templates::Register(name, [](GameObject& g) {
                // Neither the position nor the scale is a neutral value, so a reset to zero or to
                // one by the pool is visible.
                g.SetLocalPosition({3, 4, 0});
                g.SetLocalScale({2, 2, 2});
            });
        }
        GameObject* host = GameObject::Create("Pool");
        pool = host->AddComponent<DynamicObjectPool>();
        for (const char* name : {"Cell", "Score", "Spark"}) {
            GameObject* parent = GameObject::Create(std::string(name) + "Root");
            // The offset separates world from local space: an object kept at world (3, 4, 0) under
            // this parent has local position (-7, 4, 0).
            parent->SetLocalPosition({10, 0, 0});
            parents.push_back(parent);
            pool->_objectPrefabs.push_back(name);
            pool->_objectParents.emplace_back(parent);
        }
    }
    void TearDown() override {
        for (const char* name : {"Cell", "Score", "Spark"}) Templates::Unregister(name);
        EngineTest::TearDown();
    }
    size_t ObjectCount() const {
        size_t n = 0;
        rt().ForEachLiveObject([&](GameObject&) { ++n; });
        // The total serves only for comparing before with after, since a child that the walk of
        // live objects also visits is counted twice.
        for (GameObject* p : parents) n += static_cast<size_t>(p->childCount());  // inactive too
        return n;
    }
    engine::Runtime& rt() const { return engine::Runtime::Get(); }

    DynamicObjectPool* pool = nullptr;
    std::vector<GameObject*> parents;
};

}  // namespace

TEST_F(DynamicObjectPoolTest, UnknownNameAnswersNullAndMakesNothing) {
    pool->Init();
    const size_t before = ObjectCount();
    for (bool onlyPooled : {true, false}) {
        EXPECT_EQ(pool->GetObjectForType("Nope", onlyPooled), nullptr);
        EXPECT_EQ(pool->GetObjectForType("cell", onlyPooled), nullptr);  // case-sensitive
    }
    EXPECT_EQ(ObjectCount(), before);
}

TEST_F(DynamicObjectPoolTest, EmptyIdleListMakesAFreshInstanceUnderTheTemplatesParent) {
    // With no idle instance in any list, asking with reuse allowed must still create an object
    // instead of answering null.
    pool->_amountToBuffer = {0, 0, 0};
    pool->Init();
    GameObject* g = pool->GetObjectForType("Score", true);
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->activeInHierarchy());
    EXPECT_EQ(g->name(), "Score");
    EXPECT_EQ(g->parent(), parents[1]);
    // The template's scale of 2 is replaced by one, unlike its position, which survives.
    EXPECT_EQ(g->localScale(), Vec3::One());
    // The template's placement is kept in world space.
    EXPECT_EQ(g->position(), Vec3(3, 4, 0));
}

TEST_F(DynamicObjectPoolTest, IdleInstancesLeaveInTheOrderTheyCameBack) {
    // The list covers entry 0 only; entries 1 and 2 take the default amount, which is why that is
    // set to zero too.
    pool->_amountToBuffer = {0};
    pool->_defaultBufferAmount = 0;
    pool->Init();
    GameObject* a = pool->GetObjectForType("Cell", true);
    GameObject* b = pool->GetObjectForType("Cell", true);
    ASSERT_NE(a, b);
    a->SetLocalPosition({5, 5, 0});
    a->SetLocalScale({0.5f, 0.5f, 1});

    EXPECT_TRUE(pool->PoolObject(a, true));
    EXPECT_TRUE(pool->PoolObject(b, true));
    EXPECT_FALSE(a->activeSelf());
    // Giving back resets the local position from (5, 5, 0) to the parent's origin, while the scale
    // stays as the user left it.
    EXPECT_EQ(a->localPosition(), Vec3(0, 0, 0));
    EXPECT_EQ(a->localScale(), Vec3(0.5f, 0.5f, 1));  // untouched on the way back
    EXPECT_EQ(a->parent(), parents[0]);

    // a was given back first and so leaves first: the idle list is a queue, not a stack.
    EXPECT_EQ(pool->GetObjectForType("Cell", true), a);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(pool->GetObjectForType("Cell", true), b);
    // Reuse refused: a new object even though one is idle again.
    EXPECT_TRUE(pool->PoolObject(a, true));
    GameObject* fresh = pool->GetObjectForType("Cell", false);
    EXPECT_NE(fresh, a);
    // The idle a is still in the list, so refusing reuse neither takes nor drops it.
    EXPECT_EQ(pool->pooledObjects()[0].size(), 1u);
}

TEST_F(DynamicObjectPoolTest, GivingBackWithoutReuseDestroysKnownNamesOnly) {
    GameObject* cell = pool->GetObjectForType("Cell", false);  // no Init needed
    ASSERT_NE(cell, nullptr);
    Handle<GameObject> h(cell);
    EXPECT_TRUE(pool->PoolObject(cell, false));
    EXPECT_TRUE(cell->IsPendingDestroy());
    // PoolObject merely marks the object; the handle turns empty once a Step has carried out the
    // destruction.
    rt().Step();
    EXPECT_FALSE(h);

    GameObject* stranger = GameObject::Create("Stranger");
    EXPECT_FALSE(pool->PoolObject(stranger, false));
    EXPECT_FALSE(pool->PoolObject(stranger, true));
    EXPECT_FALSE(pool->PoolObject(nullptr, true));
    // Gives a wrongly scheduled destruction the chance to happen before the stranger is checked.
    rt().Step();
    EXPECT_TRUE(stranger->activeSelf());
    EXPECT_FALSE(stranger->IsPendingDestroy());
}

TEST_F(DynamicObjectPoolTest, RenamedObjectIsNotRecognised) {
    pool->Init();
    GameObject* g = pool->GetObjectForType("Spark", true);
    // The pool recognises an object by its current name. After a rename both ways of giving back
    // are refused and the object stays active, so the caller still has to deal with it.
    g->set_name("Spark(Clone)");
    EXPECT_FALSE(pool->PoolObject(g, true));
    EXPECT_FALSE(pool->PoolObject(g, false));
    EXPECT_TRUE(g->activeSelf());
    EXPECT_FALSE(g->IsPendingDestroy());
}

TEST_F(DynamicObjectPoolTest, AdvanceCountsFollowTheBufferListThenTheDefault) {
    struct Case {
        std::vector<int> amounts;
        int defaultAmount;
        std::vector<size_t> expected;
    };
    // Entries past the end of the list use the default: {0, 2} with default 3 gives 0, 2 and 3. An
    // explicit zero is honoured, and a negative amount counts as zero and not as the default, so
    // -4 gives 0.
    const Case cases[] = {
        {{5}, 3, {5, 3, 3}},
        {{0, 2}, 3, {0, 2, 3}},
        {{}, 1, {1, 1, 1}},
        {{-4, 1, 0}, 3, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.amounts));
        for (GameObject* p : parents)
            while (p->childCount() > 0) {
                GameObject* ch = p->GetChild(0);
                // Detaching lowers childCount at once, which lets the loop end; Destroy alone
                // leaves the object pending until a Step.
                ch->SetParent(nullptr);
                GameObject::Destroy(ch);
            }
        pool->_amountToBuffer = c.amounts;
        pool->_defaultBufferAmount = c.defaultAmount;
        // Init runs again on the same pool and must rebuild the idle lists instead of adding to
        // them: after {5, 3, 3} the second case expects {0, 2, 3}.
        pool->Init();
        ASSERT_EQ(pool->pooledObjects().size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(pool->pooledObjects()[i].size(), c.expected[i]);
            EXPECT_EQ(static_cast<size_t>(parents[i]->childCount()), c.expected[i]);
            for (const auto& h : pool->pooledObjects()[i]) {
                ASSERT_TRUE(h);
                EXPECT_FALSE(h->activeSelf());
                EXPECT_EQ(h->name(), pool->_objectPrefabs[i]);
                EXPECT_EQ(h->localPosition(), Vec3(0, 0, 0));
                EXPECT_EQ(h->localScale(), Vec3::One());
            }
        }
        rt().Step();
    }
    // Buffered instances are handed out before anything new is made.
    GameObject* first = pool->pooledObjects()[1].front().get();
    EXPECT_EQ(pool->GetObjectForType("Score", true), first);
    EXPECT_EQ(parents[1]->childCount(), 1);
}

TEST_F(DynamicObjectPoolTest, BadSceneSettingsAreSurvived) {
    LogCapture log;
    // A template name with no registered template, and a parent list that is too short.
    pool->_objectPrefabs.push_back("Missing");
    // The names now run to entry 4 while the parents end at entry 2.
    pool->_objectPrefabs.push_back("Cell");  // duplicate name: the first entry wins
    pool->_defaultBufferAmount = 1;
    pool->Init();
    EXPECT_TRUE(log.Contains("no template registered under 'Missing'"));
    EXPECT_EQ(pool->GetObjectForType("Missing", true), nullptr);
    // One copy comes from entry 0 itself and one from entry 4, because idle objects are filed
    // under the first entry with their name.
    EXPECT_EQ(pool->pooledObjects()[0].size(), 2u);  // the duplicate's copy went to entry 0
    EXPECT_TRUE(log.Contains("no parent set for 'Cell'"));

    // Used with reuse before any Init: no crash, the object is made and kept.
    GameObject* host = GameObject::Create("Pool2");
    auto* late = host->AddComponent<DynamicObjectPool>();
    // This pool has a name but no parents and no idle lists, so the object is made without a
    // parent and its list has to come into being on demand.
    late->_objectPrefabs = {"Spark"};
    GameObject* spark = late->GetObjectForType("Spark", true);
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->parent(), nullptr);
    EXPECT_TRUE(late->PoolObject(spark, true));
    EXPECT_EQ(late->GetObjectForType("Spark", true), spark);
}

TEST_F(DynamicObjectPoolTest, IdleInstanceDestroyedElsewhereIsSkipped) {
    pool->_amountToBuffer = {2};
    pool->Init();
    GameObject* doomed = pool->pooledObjects()[0].front().get();
    GameObject* second = pool->pooledObjects()[0].back().get();
    // The object is still pending here and sits at the front of the queue, so the request must
    // pass over it and take the second one.
    GameObject::Destroy(doomed);
    EXPECT_EQ(pool->GetObjectForType("Cell", true), second);
    rt().Step();
    // Both buffered instances are used up by now, so a new one has to be made.
    GameObject* fresh = pool->GetObjectForType("Cell", true);
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, second);
    EXPECT_TRUE(fresh->activeSelf());
}

// The pool keeps an index of its template names between calls: after each kind of change to
// the names, every lookup must answer as a walk of the names would (the first entry wins).
TEST_F(DynamicObjectPoolTest, LookupsFollowEveryChangeOfTheNames) {
    struct Step {
        const char* change;
        std::function<void(PoolTemplateNames&)> apply;
        std::vector<std::pair<const char*, int>> expected;  // name, entry (-1: unknown)
    };
    const std::vector<Step> steps = {
        {"as set up", [](PoolTemplateNames&) {}, {{"Cell", 0}, {"Score", 1}, {"Spark", 2}, {"Other", -1}}},
        {"one renamed in place", [](PoolTemplateNames& n) { n[2] = "Other"; },
         {{"Spark", -1}, {"Other", 2}, {"Cell", 0}}},
        {"an earlier entry renamed to a later one's name", [](PoolTemplateNames& n) { n[0] = "Score"; },
         {{"Score", 0}, {"Cell", -1}, {"Other", 2}}},
        {"one added", [](PoolTemplateNames& n) { n.push_back("Cell"); }, {{"Cell", 3}, {"Score", 0}}},
        {"a new list", [](PoolTemplateNames& n) { n = {"Spark", "Spark"}; },
         {{"Spark", 0}, {"Score", -1}, {"Cell", -1}, {"Other", -1}}},
        {"a list assigned whole", [](PoolTemplateNames& n) { n = std::vector<std::string>{"Other", "Cell"}; },
         {{"Other", 0}, {"Cell", 1}, {"Spark", -1}}},
    };
    // The step that adds a name creates entry 3, which needs a parent of its own for ParentOf to
    // answer. The test's parents list gets the same object so that it can be indexed by entry.
    pool->_objectParents.emplace_back(GameObject::Create("FourthRoot"));
    parents.push_back(pool->_objectParents.back().get());
    // The steps build on each other. After the third the names are Score, Score, Other, so Score
    // must answer entry 0 although entry 1 still carries it.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.change);
        s.apply(pool->_objectPrefabs);
        for (const auto& [name, entry] : s.expected) {
            GameObject* want = entry < 0 ? nullptr : parents[static_cast<size_t>(entry)];
            EXPECT_EQ(pool->ParentOf(name), want) << name;
        }
    }
}
