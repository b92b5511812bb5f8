/*
 * Checks how a sequence lays tweens, intervals and callbacks on one timeline and plays them frame
 * by frame. The tests build a chain, advance the engine by whole frames and compare object state,
 * counters or a log of events with times counted by hand. A frame is 1/64 s here, so 0.25 s is 16
 * frames. The callbacks capture test locals by reference, so the frames that fire them must run
 * inside the test body.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/Sequence.h"
#include "engine/Tweens.h"

using namespace engine;

namespace {

class SequenceTest : public EngineTest {
  protected:
    std::vector<std::string> log;
    // Stamps each entry with the current frame, so that one comparison of the log checks both
    // order and timing.
    void Note(const std::string& what) {
        log.push_back(what + "@" + std::to_string(rt().frameCount()));
    }
};

}  // namespace

TEST_F(SequenceTest, IntervalCallbackAndJoinRunInOrder) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::Move(a, {1, 0, 0}, 0.25f).SetEase(Ease::Linear).OnComplete([&] {
         Note("a moved");
     }))
        .Join(Tweens::Scale(a, {2, 2, 1}, 0.125f).OnComplete([&] { Note("a scaled"); }))
        .AppendInterval(0.25f)
        .AppendCallback([&] { Note("callback"); })
        .Append(Tweens::Move(b, {0, 1, 0}, 0.25f).OnComplete([&] { Note("b moved"); }))
        .OnComplete([&] { Note("done"); });
    // The joined scale ends at 0.125 s, inside the first move, and adds nothing: 0.25 move + 0.25
    // interval + 0.25 move = 0.75.
    EXPECT_FLOAT_EQ(s.Duration(), 0.75f);

    rt().RunFrames(8);
    EXPECT_FLOAT_EQ(a->position().x, 0.5f);  // joined: both run from the start
    EXPECT_EQ(a->localScale(), Vec3(2, 2, 1));
    rt().RunFrames(23);
    EXPECT_EQ(b->position(), Vec3(0, 0, 0));  // frame 31: b waits behind the interval
    rt().RunFrames(8);
    // Frame 39 is 7 frames into b's 16-frame move. That move keeps the default ease, so only the
    // bounds are checked, not a linear 7/16.
    EXPECT_GT(b->position().y, 0);
    EXPECT_LT(b->position().y, 1);
    rt().RunFrames(9);
    EXPECT_EQ(b->position(), Vec3(0, 1, 0));
    rt().RunFrames(4);
    // The times times 64 give the frames: 0.125 is 8, 0.25 is 16, 0.5 is 32 and 0.75 is 48. In
    // frame 48 the last tween's own callback comes before the sequence's.
    EXPECT_EQ(log, (std::vector<std::string>{"a scaled@8", "a moved@16", "callback@32",
                                             "b moved@48", "done@48"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, EachTweenStartsWhereThePreviousOneLeftTheObject) {
    GameObject* a = GameObject::Create("a");
    // The second move must read its start when its turn comes. With a start of (0, 0, 0) taken
    // while building, x would be 0.5 at its halfway point instead of 1.
    Tweens::NewSequence()
        .Append(Tweens::Move(a, {1, 0, 0}, 0.25f))
        .Append(Tweens::Move(a, {1, 1, 0}, 0.25f).SetEase(Ease::Linear))
        .Insert(0.125f, Tweens::Rotate(a, 45, 0.125f));
    rt().RunFrames(8);
    EXPECT_EQ(a->localRotationZ(), 0);  // inserted at 0.125 s
    rt().RunFrames(16);                 // 0.375 s: half of the second move
    EXPECT_EQ(a->localRotationZ(), 45);
    EXPECT_FLOAT_EQ(a->position().x, 1);
    EXPECT_FLOAT_EQ(a->position().y, 0.5f);
}

TEST_F(SequenceTest, EmptySequenceWithOneCallbackFiresInTheNextUpdate) {
    bool cleared = false;
    int completes = 0;
    Tweens::NewSequence().AppendCallback([&] { cleared = true; }).OnComplete([&] { ++completes; });
    EXPECT_FALSE(cleared);
    rt().Step();
    EXPECT_TRUE(cleared);
    EXPECT_EQ(completes, 1);
}

TEST_F(SequenceTest, KillCompleteFiresWhatIsLeftInOrder) {
    GameObject* a = GameObject::Create("a");
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([&] { Note("start"); })
        .Append(Tweens::Move(a, {2, 0, 0}, 0.5f))
        .AppendCallback([&] { Note("middle"); })
        .Append(Tweens::Scale(a, {3, 3, 1}, 0.5f))
        .AppendCallback([&] { Note("end"); })
        .OnComplete([&] { Note("done"); });
    rt().RunFrames(2);
    // Everything still ahead runs inside this call, hence the stamp of frame 2 on three entries.
    // "start" already fired in frame 1 and is not repeated.
    s.Kill(true);
    EXPECT_EQ(a->position(), Vec3(2, 0, 0));
    EXPECT_EQ(a->localScale(), Vec3(3, 3, 1));
    EXPECT_EQ(log, (std::vector<std::string>{"start@1", "middle@2", "end@2", "done@2"}));
    rt().RunFrames(64);
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(SequenceTest, PauseKillAndTheLockOnceRunning) {
    GameObject* a = GameObject::Create("a");
    int calls = 0;
    Tween inner = Tweens::Move(a, {1, 0, 0}, 0.25f).SetEase(Ease::Linear);
    Sequence s = Tweens::NewSequence().Append(inner).AppendCallback([&] { ++calls; });
    rt().RunFrames(4);
    s.Pause();
    rt().RunFrames(20);
    EXPECT_FLOAT_EQ(a->position().x, 0.25f);
    EXPECT_TRUE(s.IsActive());
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_FALSE(inner.IsPlaying());

    // The nested tween is driven by its sequence; it cannot be killed or paused alone.
    inner.Kill();
    inner.Pause();
    EXPECT_TRUE(inner.IsActive());
    // Nothing is added once the sequence runs, and a running tween cannot be nested.
    s.AppendCallback([&] { calls += 100; });
    Sequence other = Tweens::NewSequence();
    other.Append(s).Append(inner);
    // Both appends were refused, so the new sequence is still empty.
    EXPECT_FLOAT_EQ(other.Duration(), 0);

    s.Play();
    // 4 frames before the pause and 12 now make up the 16 of the move; the 20 paused frames do not
    // count.
    rt().RunFrames(12);
    EXPECT_EQ(a->position().x, 1);
    // A count of 101 would mean that the callback offered to the running sequence was accepted.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(s.IsActive());
    EXPECT_FALSE(inner.IsActive());

    // A killed sequence takes its nested tweens with it.
    Tween t2 = Tweens::Move(a, {0, 0, 0}, 1);
    Sequence s2 = Tweens::NewSequence().Append(t2).SetDelay(0.5f);
    s2.Kill();
    EXPECT_FALSE(t2.IsActive());
    // 80 frames are 1.25 s, well past the 0.5 s delay, so a surviving move would have pulled x
    // away from 1.
    rt().RunFrames(80);
    EXPECT_EQ(a->position().x, 1);
}

TEST_F(SequenceTest, NestedTweenOfADestroyedObjectDropsOutAndTheRestGoesOn) {
    GameObject* gone = GameObject::Create("gone");
    GameObject* stays = GameObject::Create("stays");
    int moved = 0, after = 0;
    Tweens::NewSequence()
        .Append(Tweens::Move(gone, {1, 0, 0}, 0.25f).OnComplete([&] { ++moved; }))
        .AppendCallback([&] { ++after; })
        .Append(Tweens::Move(stays, {1, 0, 0}, 0.25f));
    rt().RunFrames(2);
    GameObject::Destroy(gone);
    // Frame 42 lies beyond the whole 0.5 s timeline (32 frames), so the second move has ended as
    // well.
    rt().RunFrames(40);
    EXPECT_EQ(moved, 0);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(stays->position().x, 1);
}

TEST_F(SequenceTest, SceneSwitchFromACallbackLeavesTheRestUntouched) {
    rt().RegisterScene("Next", [](Scene&) {});
    GameObject* a = GameObject::Create("a");
    int after = 0;
    Tweens::NewSequence()
        .AppendCallback([&] { rt().LoadSceneImmediate("Next"); })  // frees `a` at once
        .Append(Tweens::Move(a, {1, 0, 0}, 0.25f).OnComplete([&] { ++after; }))
        .AppendCallback([&] { ++after; });
    rt().RunFrames(20);
    // The last callback accounts for the 1; a count of 2 would mean that the move of the freed
    // object completed too.
    EXPECT_EQ(after, 1);
}
