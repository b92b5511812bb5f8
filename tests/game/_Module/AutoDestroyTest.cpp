/*
 * Measures how long an object with a random lifetime stays alive and how it leaves, with a pool
 * that knows its template, with one that does not and with no pool at all. The template copies the
 * fixture's two limits into each new object, so a test sets them before it creates one. Time is
 * counted in frames of 1/64 s from the frame in which the component starts.
 */
#include "_Module/AutoDestroy.h"

#include <gtest/gtest.h>

#include "_Module/DynamicObjectPool.h"
#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"

using namespace engine;
using namespace game;

namespace {

class AutoDestroyTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Templates::Register("Burst", [this](GameObject& g) {
            auto* ad = g.AddComponent<AutoDestroy>();
            ad->minTime = minTime;
            ad->maxTime = maxTime;
        });
    }
    void TearDown() override {
        // The registered function holds a pointer to this fixture and must not outlive it.
        Templates::Unregister("Burst");
        EngineTest::TearDown();
    }
    DynamicObjectPool* MakePool() {
        auto* pool = GameObject::Create("Pool")->AddComponent<DynamicObjectPool>();
        pool->_objectPrefabs = {"Burst"};
        pool->_objectParents = {GameObject::Create("Effects")};
        return pool;
    }
    // Frames from the one in which the component starts until the object is gone.
    long FramesUntilGone(GameObject* g) {
        // The handle turns false once the object is destroyed, where a plain pointer would dangle.
        Handle<GameObject> h(g);
        rt().Step();  // Start
        const long started = rt().frameCount();
        // The bound ends the wait if the object never goes.
        rt().RunUntil([&] { return !h; }, 100000);
        return rt().frameCount() - started;
    }
    float minTime = 0;
    float maxTime = 1;
};

}  // namespace

TEST_F(AutoDestroyTest, MinimumAboveMaximumWaitsExactlyTheMinimum) {
    minTime = 2;
    maxTime = 1;
    DynamicObjectPool* pool = MakePool();
    GameObject* g = pool->GetObjectForType("Burst", false);
    ASSERT_NE(g, nullptr);
    const long frames = FramesUntilGone(g);
    EXPECT_EQ(frames, 128);  // 2 s of 1/64 s frames
}

TEST_F(AutoDestroyTest, DelayIsDrawnFromTheRangeAndObjectLeavesThroughThePool) {
    minTime = 0.5f;
    maxTime = 1.5f;
    DynamicObjectPool* pool = MakePool();
    for (int i = 0; i < 20; ++i) {
        GameObject* g = pool->GetObjectForType("Burst", false);
        auto* ad = g->GetComponent<AutoDestroy>();
        Handle<GameObject> h(g);
        rt().Step();
        EXPECT_GE(ad->destroyTime, 0.5f);
        EXPECT_LE(ad->destroyTime, 1.5f);
        // The drawn delay runs from the start frame, so the object must go at the first frame at
        // or after this moment, less than one frame late.
        const double due = rt().time() + ad->destroyTime;
        rt().RunUntil([&] { return !h; }, 1000);
        EXPECT_FALSE(h);
        EXPECT_GE(rt().time() + 1e-6, due);
        EXPECT_LT(rt().time(), due + 1.0 / 64 + 1e-6);
    }
    EXPECT_TRUE(pool->pooledObjects().empty());  // destroyed, never kept idle
}

TEST_F(AutoDestroyTest, ObjectIsRemovedWithoutATemplateOrWithoutAPool) {
    minTime = maxTime = 0.25f;
    // No pool in the scene.
    GameObject* noPool = Templates::Instantiate("Burst");
    // 0.25 s are 16 frames, the same delay as with a pool.
    EXPECT_EQ(FramesUntilGone(noPool), 16);
    // A pool that does not know the name.
    MakePool()->_objectPrefabs = {"Other"};
    GameObject* unknown = Templates::Instantiate("Burst");
    EXPECT_EQ(FramesUntilGone(unknown), 16);
}
