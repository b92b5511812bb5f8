/*
 * Runs coroutines through the frame loop and checks the exact frame on which each wait ends.
 * Runner holds the routines under test and logs a label, often with the frame count, when one
 * resumes; EndOfFrameWaiter begins the same wait from different hooks. A test starts routines on a
 * component, steps the runtime by a known number of frames and compares the log. Frames last 1/64
 * s, which binary floating point holds exactly, so half a second is 32 frames with no rounding.
 */
#include "engine/Routine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

using namespace engine;

namespace {

struct Runner : Component {
    // Stays -1, which is no frame number, until WaitHalfSecond gets past its wait.
    long resumedFrame = -1;
    std::vector<std::string> log;
    bool flag = false;

    Routine WaitHalfSecond() {
        co_await WaitForSeconds(0.5f);
        resumedFrame = Time::frameCount();
    }
    // Goes through the kinds of wait one after another, each log entry fixing the frame on which
    // the wait before it ended.
    Routine Steps() {
        log.push_back("start");
        co_await NextFrame();
        log.push_back("frame:" + std::to_string(Time::frameCount()));
        co_await WaitForEndOfFrame();
        log.push_back("eof:" + std::to_string(Time::frameCount()));
        co_await WaitUntil([this] { return flag; });
        log.push_back("until:" + std::to_string(Time::frameCount()));
        // The outer routine goes on in the same frame in which the inner one finishes, hence
        // inner:7 and after-inner:7 in the test.
        co_await Inner();
        log.push_back("after-inner:" + std::to_string(Time::frameCount()));
    }
    Routine Inner() {
        co_await NextFrame();
        log.push_back("inner:" + std::to_string(Time::frameCount()));
    }
    // Logs once per resume and nothing at the start, so the number of ticks is the number of
    // frames it lived through.
    Routine Forever() {
        for (;;) {
            co_await NextFrame();
            log.push_back("tick");
        }
    }
    Routine StopsItself() {
        log.push_back("a");
        // The call comes from inside the running body, which must stay valid until it suspends at
        // the next co_await. After that it is not resumed.
        StopAllCoroutines();
        co_await NextFrame();
        log.push_back("never");
    }
    Routine Waits(float seconds, bool real) {
        if (real) co_await WaitForSecondsRealtime(seconds);
        else co_await WaitForSeconds(seconds);
        log.push_back("waited:" + std::to_string(Time::frameCount()));
    }
    Routine SecondsThenFrameThenSeconds() {
        co_await WaitForSeconds(0.25f);
        log.push_back("a:" + std::to_string(Time::frameCount()));
        co_await NextFrame();
        log.push_back("b:" + std::to_string(Time::frameCount()));
        co_await WaitForSeconds(0.25f);
        log.push_back("c:" + std::to_string(Time::frameCount()));
    }
    Routine Throws() {
        // Waiting first moves the throw into a later frame step, away from StartCoroutine.
        co_await NextFrame();
        throw std::runtime_error("boom");
    }
};

// Begins a wait for the end of the frame from one hook, and logs where it got to.
struct EndOfFrameWaiter : Component {
    // Names the place the wait begins. The test sets it after AddComponent and before the first
    // frame, in time for Start to read it.
    enum Where { FromStart, FromUpdate, FromLateUpdate, FromARoutine, FromAnEndOfFrameRoutine } where = FromStart;
    std::vector<std::string>* log = nullptr;
    bool armed = false;
    void Note(const std::string& what) { log->push_back(what + ":" + std::to_string(Time::frameCount())); }
    Routine WaitForTheEnd() {
        co_await WaitForEndOfFrame();
        Note("eof");
    }
    // Started in frame 1, this resumes in frame 2 and only then begins the wait, so the end it
    // meets is that of frame 2.
    Routine AfterAFrame() {
        co_await NextFrame();
        StartCoroutine(WaitForTheEnd());
    }
    Routine AtAnEnd() {
        co_await WaitForEndOfFrame();
        Note("first");
        // Begun while the end of frame 1 is being handled, so it must hold until frame 2. Resuming
        // in the same pass would log eof:1.
        co_await WaitForEndOfFrame();
        Note("eof");
    }
    // Acts once, and only for the hook that matches `where`. Without `armed`, Update and
    // LateUpdate would start another routine in each frame.
    void Arm(Where w) {
        if (armed || where != w) return;
        armed = true;
        if (w == FromARoutine) StartCoroutine(AfterAFrame());
        else if (w == FromAnEndOfFrameRoutine) StartCoroutine(AtAnEnd());
        else StartCoroutine(WaitForTheEnd());
    }
    // The two routine cases have no hook of their own, so Start hands their value back to Arm to
    // make it match. Otherwise it passes FromStart, which Arm ignores unless that is the case at
    // hand.
    void Start() override { Arm(where == FromARoutine || where == FromAnEndOfFrameRoutine ? where : FromStart); }
    void Update() override { Arm(FromUpdate); }
    void LateUpdate() override { Arm(FromLateUpdate); }
};

class RoutineTest : public EngineTest {};

}  // namespace

TEST_F(RoutineTest, HalfSecondWaitResumesOnThe32ndFrameAtA64thStep) {
    auto* r = GameObject::Create("r")->AddComponent<Runner>();
    rt().RunFrames(3);  // start at frame 3, time 3/64
    r->StartCoroutine(r->WaitHalfSecond());
    // Now at frame 34, one short of 3 + 32 = 35, so the wait must still hold.
    rt().RunFrames(31);
    EXPECT_EQ(r->resumedFrame, -1);
    rt().Step();
    EXPECT_EQ(r->resumedFrame, 3 + 32);
}

TEST_F(RoutineTest, FrameEndOfFrameConditionAndNestedWaits) {
    auto* r = GameObject::Create("r")->AddComponent<Runner>();
    rt().Step();  // frame 1
    r->StartCoroutine(r->Steps());
    // StartCoroutine runs the body up to its first wait at once: "start" is logged before another
    // frame begins.
    EXPECT_EQ(r->log, (std::vector<std::string>{"start"}));
    rt().Step();  // frame 2: next frame, then its end of frame
    // Frames 3 to 5 pass with the flag down, so the condition holds the routine back.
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
    // Stopping takes effect at once, and the single tick from before it stays the only one.
    r->StopCoroutine(a);
    EXPECT_FALSE(r->IsRoutineRunning(a));
    rt().Step();
    EXPECT_EQ(r->log.size(), 1u);

    // Two routines on one owner add two ticks in a frame, 1 + 2 = 3, and StopAllCoroutines ends
    // both.
    r->StartCoroutine(r->Forever());
    r->StartCoroutine(r->Forever());
    rt().Step();
    EXPECT_EQ(r->log.size(), 3u);
    r->StopAllCoroutines();
    rt().Step();
    EXPECT_EQ(r->log.size(), 3u);

    r->StartCoroutine(r->Forever());
    g->SetActive(false);
    // Switching the object on again does not bring its routines back; the count of 0 shows they
    // were cleared away, not paused.
    g->SetActive(true);
    rt().Step();
    EXPECT_EQ(r->log.size(), 3u);
    EXPECT_EQ(rt().routines().Count(), 0u);

    r->StartCoroutine(r->Forever());
    GameObject::Destroy(g);
    // Only the count is checked from here on, since `r` must not be read once its object is
    // destroyed.
    rt().RunFrames(2);
    EXPECT_EQ(rt().routines().Count(), 0u);
}

// Many owners: stopping the routines of some, before and after finished ones were cleared
// away, stops exactly theirs.
TEST_F(RoutineTest, StopAllReachesEveryOwnerAmongMany) {
    std::vector<Runner*> runners;
    for (int i = 0; i < 200; ++i) {
        auto* r = GameObject::Create("r")->AddComponent<Runner>();
        r->StartCoroutine(r->Forever());
        runners.push_back(r);
    }
    rt().Step();
    // Stops the 100 even owners after one tick each. The step that follows clears their routines
    // away, so the next round of stops works on a list that has changed.
    for (size_t i = 0; i < runners.size(); i += 2) runners[i]->StopAllCoroutines();
    rt().Step();
    EXPECT_EQ(rt().routines().Count(), 100u);
    // Takes owners 1, 5, 9 and so on, half of the 100 still running.
    for (size_t i = 1; i < runners.size(); i += 4) runners[i]->StopAllCoroutines();
    rt().Step();
    EXPECT_EQ(rt().routines().Count(), 50u);
    // Even owners ticked once, those with i % 4 == 1 twice and the remaining 50 in all three
    // frames. One routine stopped for the wrong owner would break a count.
    for (size_t i = 0; i < runners.size(); ++i)
        EXPECT_EQ(runners[i]->log.size(), i % 2 == 0 ? 1u : i % 4 == 1 ? 2u : 3u) << i;
}

// A wait for the end of the frame is kept however it began: from a start, an update, a late
// update, a routine resumed after the update, or a routine resumed at an end of frame (which
// waits for the next one).
TEST_F(RoutineTest, AnEndOfFrameWaitIsKeptWhereverItBegins) {
    using W = EndOfFrameWaiter;
    const struct {
        W::Where where;
        std::vector<std::string> log;
    } cases[] = {
        {W::FromStart, {"eof:1"}},
        {W::FromUpdate, {"eof:1"}},
        {W::FromLateUpdate, {"eof:1"}},
        {W::FromARoutine, {"eof:2"}},
        {W::FromAnEndOfFrameRoutine, {"first:1", "eof:2"}},
    };
    for (const auto& c : cases) {
        // Each case starts from frame 0 in an empty runtime, which the frame numbers in the table
        // rely on, and the step lengths are set again.
        Runtime::Reset();
        rt().SetFrameDelta(1.0f / 64.0f);
        rt().SetFixedDelta(1.0f / 64.0f);
        std::vector<std::string> log;
        auto* w = GameObject::Create("w")->AddComponent<W>();
        w->where = c.where;
        w->log = &log;
        // The latest entry expected is in frame 2; the third frame would show a wait that resumed
        // late or twice.
        rt().RunFrames(3);
        EXPECT_EQ(log, c.log) << static_cast<int>(c.where);
    }
}

TEST_F(RoutineTest, RoutineMayStopItselfAndInactiveOwnersCannotStart) {
    GameObject* g = GameObject::Create("r");
    auto* r = g->AddComponent<Runner>();
    r->StartCoroutine(r->StopsItself());
    rt().RunFrames(2);
    EXPECT_EQ(r->log, (std::vector<std::string>{"a"}));
    g->SetActive(false);
    // The id 0 means that no routine was started.
    EXPECT_EQ(r->StartCoroutine(r->Forever()), 0u);
}

TEST_F(RoutineTest, InvokeRunsAfterGameTime) {
    auto* r = GameObject::Create("r")->AddComponent<Runner>();
    int hits = 0;
    r->Invoke([&] { ++hits; }, 0.25f);
    // 0.25 s is 16 frames, so nothing may run in the first 15.
    rt().RunFrames(15);
    EXPECT_EQ(hits, 0);
    rt().Step();
    EXPECT_EQ(hits, 1);
}

TEST_F(RoutineTest, ExceptionsReachTheFrameStep) {
    auto* r = GameObject::Create("r")->AddComponent<Runner>();
    r->StartCoroutine(r->Throws());
    // The exception leaves through Step to the caller, and the routine that threw is removed all
    // the same.
    EXPECT_THROW(rt().Step(), std::runtime_error);
    EXPECT_EQ(rt().routines().Count(), 0u);
}

// The pass after Update passes over a routine waiting for seconds of game time on its wait's
// end alone. After each kind of change that end is taken afresh: the clocks starting over,
// finished routines cleared away from before it, a wait of another kind, a new wait after a
// resume. Each row resumes exactly where a full test of every routine resumes it.
TEST_F(RoutineTest, AWaitForSecondsResumesOnTimeAfterEachKindOfChange) {
    // Each `play` acts out one change, and the log then has to match entry by entry. Where a stale
    // end could delay a resume, enough frames follow for it to show.
    const struct {
        const char* change;
        void (*play)(Runtime& rt, Runner& r);
        std::vector<std::string> log;
    } cases[] = {
        {"the clocks start over with a wait under way",
         [](Runtime& rt, Runner& r) {
             rt.RunFrames(3);
             r.StartCoroutine(r.Waits(0.5f, false));  // ends at 35/64 s
             rt.RunFrames(10);
             // 13 of the 35 frames have passed, so the wait must end at frame 22 of the new count.
             // An end left at 35/64 s would log waited:35, which the 40 frames below still reach.
             rt.RestartClocks();  // 22/64 s left
             rt.RunFrames(40);
         },
         {"waited:22"}},
        {"a routine ahead of it is stopped and cleared away",
         [](Runtime& rt, Runner& r) {
             // Its end is far off and it stands before the others, so removing it moves them up.
             // The quarter-second wait must keep its own end.
             const RoutineId first = r.StartCoroutine(r.Waits(100.0f, false));
             r.StartCoroutine(r.Waits(0.25f, false));  // ends at frame 16
             r.StartCoroutine(r.Forever());
             rt.RunFrames(2);
             r.StopCoroutine(first);
             rt.RunFrames(3);
             r.log.push_back("then");
             // Frames 6 to 17 run here: ten ticks up to frame 15, then waited:16 ahead of that
             // frame's tick, as the waiting routine was started first, and one more tick.
             rt.RunFrames(12);
         },
         {"tick", "tick", "tick", "tick", "tick", "then", "tick", "tick", "tick", "tick", "tick", "tick",
          "tick", "tick", "tick", "tick", "waited:16", "tick", "tick"}},
        {"a wait for real seconds while game time stands still",
         [](Runtime& rt, Runner& r) {
             rt.RunFrames(3);
             // With game time standing still an ordinary wait would never end. Real time still
             // moves 1/64 s a frame, so 0.25 s from frame 3 ends at frame 19.
             rt.SetTimeScale(0);
             r.StartCoroutine(r.Waits(0.25f, true));
             rt.RunFrames(20);
         },
         {"waited:19"}},
        {"a routine waits again after it resumed",
         [](Runtime& rt, Runner& r) {
             // The first wait ends at frame 16 and the single frame at 17. The second wait counts
             // from there, 17 + 16 = 33, so an end kept from the first would resume it too early.
             r.StartCoroutine(r.SecondsThenFrameThenSeconds());
             rt.RunFrames(40);
         },
         {"a:16", "b:17", "c:33"}},
    };
    for (const auto& c : cases) {
        Runtime::Reset();
        rt().SetFrameDelta(1.0f / 64.0f);
        rt().SetFixedDelta(1.0f / 64.0f);
        auto* r = GameObject::Create("r")->AddComponent<Runner>();
        c.play(rt(), *r);
        EXPECT_EQ(r->log, c.log) << c.change;
    }
}
