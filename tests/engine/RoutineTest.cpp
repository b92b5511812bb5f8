#include "engine/Routine.h"

#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

using namespace engine;

namespace {

struct Runner : Component {
    long resumedFrame = -1;
    std::vector<std::string> log;
    bool flag = false;

    Routine WaitHalfSecond() {
        co_await WaitForSeconds(0.5f);
        resumedFrame = Time::frameCount();
    }
    Routine Steps() {
        log.push_back("start");
        co_await NextFrame();
        log.push_back("frame:" + std::to_string(Time::frameCount()));
        co_await WaitForEndOfFrame();
        log.push_back("eof:" + std::to_string(Time::frameCount()));
        co_await WaitUntil([this] { return flag; });
        log.push_back("until:" + std::to_string(Time::frameCount()));
        co_await Inner();
        log.push_back("after-inner:" + std::to_string(Time::frameCount()));
    }
    Routine Inner() {
        co_await NextFrame();
        log.push_back("inner:" + std::to_string(Time::frameCount()));
    }
    Routine Forever() {
        for (;;) {
            co_await NextFrame();
            log.push_back("tick");
        }
    }
    Routine StopsItself() {
        log.push_back("a");
        StopAllCoroutines();
        co_await NextFrame();
        log.push_back("never");
    }
    Routine Throws() {
        co_await NextFrame();
        throw std::runtime_error("boom");
    }
};

class RoutineTest : public EngineTest {};

}  // namespace

TEST_F(RoutineTest, HalfSecondWaitResumesOnThe32ndFrameAtA64thStep) {
    auto* r = GameObject::Create("r")->AddComponent<Runner>();
    rt().RunFrames(3);  // start at frame 3, time 3/64
    r->StartCoroutine(r->WaitHalfSecond());
    rt().RunFrames(31);
    EXPECT_EQ(r->resumedFrame, -1);
    rt().Step();
    EXPECT_EQ(r->resumedFrame, 3 + 32);
}

TEST_F(RoutineTest, FrameEndOfFrameConditionAndNestedWaits) {
    auto* r = GameObject::Create("r")->AddComponent<Runner>();
    rt().Step();  // frame 1
    r->StartCoroutine(r->Steps());
    EXPECT_EQ(r->log, (std::vector<std::string>{"start"}));
    rt().Step();  // frame 2: next frame, then its end of frame
    rt().RunFrames(3);
    r->flag = true;
    rt().Step();  // frame 6: condition
    rt().Step();  // frame 7: inner
    EXPECT_EQ(r->log, (std::vector<std::string>{"start", "frame:2", "eof:2", "until:6", "inner:7",
                                                 "after-inner:7"}));
}

TEST_F(RoutineTest, StopOneStopAllAndStopOnDisableAndDestroy) {
    GameObject* g = GameObject::Create("r");
    auto* r = g->AddComponent<Runner>();
    RoutineId a = r->StartCoroutine(r->Forever());
    EXPECT_TRUE(r->IsRoutineRunning(a));
    rt().Step();
    r->StopCoroutine(a);
    EXPECT_FALSE(r->IsRoutineRunning(a));
    rt().Step();
    EXPECT_EQ(r->log.size(), 1u);

    r->StartCoroutine(r->Forever());
    r->StartCoroutine(r->Forever());
    rt().Step();
    EXPECT_EQ(r->log.size(), 3u);
    r->StopAllCoroutines();
    rt().Step();
    EXPECT_EQ(r->log.size(), 3u);

    r->StartCoroutine(r->Forever());
    g->SetActive(false);
    g->SetActive(true);
    rt().Step();
    EXPECT_EQ(r->log.size(), 3u);
    EXPECT_EQ(rt().routines().Count(), 0u);

    r->StartCoroutine(r->Forever());
    GameObject::Destroy(g);
    rt().RunFrames(2);
    EXPECT_EQ(rt().routines().Count(), 0u);
}

TEST_F(RoutineTest, RoutineMayStopItselfAndInactiveOwnersCannotStart) {
    GameObject* g = GameObject::Create("r");
    auto* r = g->AddComponent<Runner>();
    r->StartCoroutine(r->StopsItself());
    rt().RunFrames(2);
    EXPECT_EQ(r->log, (std::vector<std::string>{"a"}));
    g->SetActive(false);
    EXPECT_EQ(r->StartCoroutine(r->Forever()), 0u);
}

TEST_F(RoutineTest, InvokeRunsAfterGameTime) {
    auto* r = GameObject::Create("r")->AddComponent<Runner>();
    int hits = 0;
    r->Invoke([&] { ++hits; }, 0.25f);
    rt().RunFrames(15);
    EXPECT_EQ(hits, 0);
    rt().Step();
    EXPECT_EQ(hits, 1);
}

TEST_F(RoutineTest, ExceptionsReachTheFrameStep) {
    auto* r = GameObject::Create("r")->AddComponent<Runner>();
    r->StartCoroutine(r->Throws());
    EXPECT_THROW(rt().Step(), std::runtime_error);
    EXPECT_EQ(rt().routines().Count(), 0u);
}
