/*
 * Checks single tweens: their timing, easing and exact end values, and how they behave when
 * delayed, paused, killed or left without a target. The fixture offers one object at the origin,
 * and the tests advance the engine by frames of 1/64 s, so 0.5 s is 32 frames. Tween handles
 * outlive the tweens they name, so the tests keep using them to ask whether a tween is still
 * active. Some tests also act on tweens from inside tween callbacks.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/Tweens.h"

using namespace engine;

namespace {

class TweensTest : public EngineTest {
  protected:
    GameObject* obj = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        obj = GameObject::Create("block");
    }
};

}  // namespace

TEST_F(TweensTest, MoveEndsExactlyOnTargetInItsLastFrameAndCompletesOnce) {
    obj->SetPosition({0.1f, 0.2f, 0});
    const Vec3 to{1.3f, -2.7f, 0};
    int completes = 0;
    long completeFrame = 0;
    Tween t = Tweens::Move(obj, to, 0.5f).OnComplete([&] {
        ++completes;
        completeFrame = rt().frameCount();
    });

    rt().RunFrames(16);  // halfway, default ease (out quad) gives 0.75 of the way
    // Out quad at half time is 1 - 0.5 * 0.5 = 0.75, so x is 0.1 + 1.2 * 0.75 = 1.0.
    EXPECT_NEAR(obj->position().x, 0.1f + 1.2f * 0.75f, 1e-5f);
    rt().RunFrames(15);
    EXPECT_NE(obj->position(), to);
    EXPECT_EQ(completes, 0);
    EXPECT_TRUE(t.IsActive());

    rt().Step();  // frame 32: 0.5 s
    // Compared without tolerance: the last frame must set the target itself, because start plus
    // distance could be off by a rounding error.
    EXPECT_EQ(obj->position(), to);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(completeFrame, 32);
    EXPECT_FALSE(t.IsActive());

    rt().RunFrames(10);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweensTest, LocalMoveScaleRotateAndFloatReachTheirEnds) {
    GameObject* parent = GameObject::Create("parent");
    parent->SetPosition({10, 0, 0});
    // With false the object keeps its local position, so a local end of (1, 1, 0) under a parent
    // at x = 10 is (11, 1, 0) in the world.
    obj->SetParent(parent, false);
    float value = 2;
    // OutBack and OutElastic overshoot on the way, which makes them a good test that the end value
    // is still exact.
    Tweens::MoveLocal(obj, {1, 1, 0}, 0.25f).SetEase(Ease::OutBack);
    Tweens::Scale(obj, {2, 3, 1}, 0.25f).SetEase(Ease::InCubic);
    Tweens::Rotate(obj, 90, 0.25f).SetEase(Ease::OutElastic);
    Tweens::Float([&] { return value; }, [&](float v) { value = v; }, -1, 0.25f)
        .SetEase(Ease::Linear);
    rt().RunFrames(8);
    // Halfway from 2 to -1 is 2 - 3 * 0.5 = 0.5.
    EXPECT_FLOAT_EQ(value, 0.5f);
    rt().RunFrames(8);
    EXPECT_EQ(obj->localPosition(), Vec3(1, 1, 0));
    EXPECT_EQ(obj->position(), Vec3(11, 1, 0));
    EXPECT_EQ(obj->localScale(), Vec3(2, 3, 1));
    EXPECT_EQ(obj->localRotationZ(), 90);
    EXPECT_EQ(value, -1);
}

TEST_F(TweensTest, StartValueIsReadWhenTheDelayEnds) {
    Tweens::Move(obj, {1, 0, 0}, 0.25f).SetDelay(0.25f).SetEase(Ease::Linear);
    rt().RunFrames(8);
    EXPECT_EQ(obj->position().x, 0);
    obj->SetPosition({0.5f, 0, 0});  // moved by someone else during the delay
    rt().RunFrames(8);               // frame 16: the tween starts from here
    EXPECT_FLOAT_EQ(obj->position().x, 0.5f);
    rt().RunFrames(8);
    // Half of the way from the new start: 0.5 + 0.5 * 0.5 = 0.75. A start read at creation would
    // give 0.5 here.
    EXPECT_FLOAT_EQ(obj->position().x, 0.75f);
    rt().RunFrames(8);
    EXPECT_EQ(obj->position().x, 1);
}

TEST_F(TweensTest, UnscaledTweenRunsWhileTimeStands) {
    float scaled = 0, unscaled = 0;
    Tweens::Float([&] { return scaled; }, [&](float v) { scaled = v; }, 1, 0.25f);
    Tweens::Float([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1, 0.25f).SetUnscaled();
    rt().SetTimeScale(0);
    rt().RunFrames(16);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 1);
}

TEST_F(TweensTest, KillStopsWhereItIsAndKillCompleteJumpsToTheEnd) {
    GameObject* other = GameObject::Create("other");
    int completes = 0;
    Tween a =
        Tweens::Move(obj, {1, 0, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++completes; });
    // Adds 10 rather than 1, so the total tells which of the two completed.
    Tween b = Tweens::Move(other, {0, 4, 0}, 0.5f).SetDelay(1).OnComplete([&] { completes += 10; });
    rt().RunFrames(8);
    // 8 of 32 frames have run, so x stays at 0.25, and a plain Kill does not call OnComplete.
    a.Kill();
    b.Kill(true);  // still in its delay: starts and ends at once
    EXPECT_FLOAT_EQ(obj->position().x, 0.25f);
    EXPECT_EQ(other->position(), Vec3(0, 4, 0));
    EXPECT_EQ(completes, 10);
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());

    // Killed and empty handles are harmless.
    a.SetEase(Ease::InQuad).SetDelay(1).OnComplete([&] { completes = -1; }).Kill(true);
    a.Pause();
    a.Play();
    Tween().Kill();
    EXPECT_FALSE(Tween().IsPlaying());
    EXPECT_FALSE(Tweens::Move(nullptr, {1, 1, 0}, 1).IsActive());
    rt().RunFrames(40);
    EXPECT_FLOAT_EQ(obj->position().x, 0.25f);
    EXPECT_EQ(completes, 10);
}

TEST_F(TweensTest, PauseHoldsAndPlayResumesSingleOrByTarget) {
    GameObject* other = GameObject::Create("other");
    Tween t = Tweens::Move(obj, {1, 0, 0}, 0.25f).SetEase(Ease::Linear);
    Tween u = Tweens::Move(other, {1, 0, 0}, 0.25f).SetEase(Ease::Linear);
    rt().RunFrames(4);
    t.Pause();
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    rt().RunFrames(20);
    EXPECT_FLOAT_EQ(obj->position().x, 0.25f);
    EXPECT_EQ(other->position().x, 1);
    t.Play();
    EXPECT_TRUE(t.IsPlaying());
    // 4 frames before the pause and 12 after it make the full 16.
    rt().RunFrames(12);
    EXPECT_EQ(obj->position().x, 1);
    EXPECT_FALSE(u.IsActive());

    // By target: only that object's tweens.
    Tween m = Tweens::Move(obj, {0, 0, 0}, 0.25f);
    Tween s = Tweens::Scale(obj, {2, 2, 2}, 0.25f);
    Tween o = Tweens::Move(other, {0, 0, 0}, 0.25f);
    // The count covers m and s. The finished t is no longer counted, and o belongs to the other
    // object.
    EXPECT_EQ(Tweens::PauseAll(obj), 2);
    rt().RunFrames(4);
    EXPECT_EQ(obj->position().x, 1);
    EXPECT_TRUE(m.IsActive());
    EXPECT_EQ(Tweens::PlayAll(obj), 2);
    // Both had just been resumed; the kill leaves o playing.
    EXPECT_EQ(Tweens::KillAll(obj), 2);
    EXPECT_FALSE(m.IsActive());
    EXPECT_FALSE(s.IsActive());
    EXPECT_TRUE(o.IsPlaying());
    Tweens::KillEverything();
    EXPECT_FALSE(o.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweensTest, TweenWhoseTargetIsDestroyedStopsWithoutTouchingIt) {
    int updates = 0, completes = 0, sets = 0;
    Tween move = Tweens::Move(obj, {5, 0, 0}, 0.5f).OnUpdate([&] { ++updates; }).OnComplete([&] {
        ++completes;
    });
    // A Float tween knows only its two functions. SetTarget ties it to the object, so that it too
    // stops when the object is destroyed.
    Tween fade = Tweens::Float([] { return 1.0f; }, [&](float) { ++sets; }, 0, 0.5f)
                     .SetTarget(obj)
                     .OnComplete([&] { ++completes; });
    rt().RunFrames(4);
    ASSERT_EQ(updates, 4);
    const int setsBefore = sets;
    GameObject::Destroy(obj);  // gone at the end of the next frame; the tweens stop before
    // Clears only the fixture's pointer, which would otherwise dangle after the next frame.
    obj = nullptr;
    rt().Step();
    EXPECT_EQ(updates, 4);
    EXPECT_EQ(sets, setsBefore);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fade.IsActive());
    rt().RunFrames(40);
    EXPECT_EQ(completes, 0);
}

TEST_F(TweensTest, CallbacksMayKillAndCreateTweens) {
    float x = 0, y = 0;
    Tween b = Tweens::Float([&] { return y; }, [&](float v) { y = v; }, 1, 1);
    // Declared before it is assigned, so that the callback can capture it by reference and find
    // the finished handle when it runs.
    Tween a;
    Tween late;
    bool acted = false;
    a = Tweens::Float([&] { return x; }, [&](float v) { x = v; }, 1, 1).OnUpdate([&] {
        // The flag is set before the kills, so the block runs once even if completing the tween
        // calls this update again in the same frame.
        if (rt().frameCount() != 2 || acted) return;
        acted = true;
        b.Kill();
        a.Kill(true);  // completes itself from inside its own update
        late = Tweens::Float([] { return 0.0f; }, [&](float v) { y = v + 10; }, 1, 0);
    });
    rt().RunFrames(2);
    EXPECT_EQ(x, 1);
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    const float yAtKill = y;
    EXPECT_TRUE(late.IsActive());  // made during the update: runs from the next frame
    rt().Step();
    // The zero-length tween ends in its first frame with 1, and its setter adds 10. Since b is
    // dead, nothing overwrites y.
    EXPECT_EQ(y, 11);
    EXPECT_NE(yAtKill, 11);

    // Everything killed from inside a callback.
    Tweens::Float([] { return 0.0f; }, [](float) {}, 1, 1).OnUpdate([] {
        Tweens::KillEverything();
    });
    // Added after the killing tween, so it is still due in the same update when everything is
    // killed.
    Tweens::Float([] { return 0.0f; }, [&](float v) { x = v; }, 5, 1);
    rt().Step();
    rt().Step();
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweensTest, ZeroLengthTweenEndsInTheNextUpdate) {
    int completes = 0;
    Tweens::Move(obj, {3, 3, 0}, 0).OnComplete([&] { ++completes; });
    Tweens::Move(obj, {3, 3, 0}, -2);  // counts as zero
    // Even a zero-length move does nothing at creation; it waits for the update.
    EXPECT_EQ(obj->position(), Vec3(0, 0, 0));
    rt().Step();
    EXPECT_EQ(obj->position(), Vec3(3, 3, 0));
    // The second move has the same target and no callback, so the count belongs to the first one
    // alone.
    EXPECT_EQ(completes, 1);
}
