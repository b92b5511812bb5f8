/*
 * Checks the flight of one object between two others: path, landing, action and sound. SetUp puts
 * start, end and flyer at three different places; StartAnim takes the two ends, an action and a
 * duration, and running frames moves the flyer. Landing takes x and y from the end while z is held
 * at 0. Sound is judged by the log of the recording audio device in SoundTest.
 */
#include "_Module/Moving.h"

#include <gtest/gtest.h>

#include "_Module/ServiceSeams.h"
#include "game/_Module/SoundFixture.h"

using namespace engine;
using namespace game;
using Op = RecordingAudioDevice::Op;

namespace {
class MovingTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        start = GameObject::Create("start");
        start->SetPosition({-2, 1, 3});
        end = GameObject::Create("target");
        end->SetPosition({4, -3, 7});
        flyer = GameObject::Create("RemainMoveParticle");
        // Away from both ends and with z not 0, so the positions checked later cannot be left over
        // from here.
        flyer->SetPosition({9, 9, 9});
        moving = flyer->AddComponent<Moving>();
    }
    GameObject* start = nullptr;
    GameObject* end = nullptr;
    GameObject* flyer = nullptr;
    Moving* moving = nullptr;
};
}  // namespace

TEST_F(MovingTest, FlightEndsExactlyOnTheEndAndRunsItsActionOnce) {
    int calls = 0;
    Vec3 atAction{};
    rt().Step();
    moving->StartAnim(start, end, [&] { ++calls; atAction = flyer->position(); }, 0.4f);
    EXPECT_FLOAT_EQ(moving->MoveTime, 0.4f);
    EXPECT_EQ(flyer->position().z, 0);

    // Half way through, the eased flight is about half way.
    rt().RunFrames(12);  // the first step ran in StartAnim: 13/64 s flown
    // 13/64 s is about 0.203 of the 0.4 s flight. The middle between x -2 and 4 is 1, and the
    // tolerance leaves room for the easing.
    EXPECT_NEAR(flyer->position().x, 1.0f, 0.2f);
    EXPECT_EQ(flyer->position().z, 0);
    EXPECT_EQ(calls, 0);

    ASSERT_TRUE(rt().RunUntil([&] { return calls > 0; }, 120));
    // Recorded inside the action, so the flyer must already be exactly on the end when the action
    // runs, not a frame later.
    EXPECT_EQ(atAction, (Vec3{4, -3, 0}));
    EXPECT_EQ(flyer->position(), (Vec3{4, -3, 0}));
    // Long after landing, the action must not repeat and the flyer must not drift.
    rt().RunFrames(60);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(flyer->position(), (Vec3{4, -3, 0}));
}

TEST_F(MovingTest, LandsWhereTheEndIsNowAndANewFlightReplacesTheOld) {
    int first = 0, second = 0;
    moving->StartAnim(start, end, [&] { ++first; }, 0.4f);
    rt().RunFrames(10);
    end->SetPosition({0, 5, 1});
    // Starts from the flyer's own place in mid-flight. The replaced flight's action is dropped,
    // not run early, so first stays 0.
    moving->StartAnim(flyer, end, [&] { ++second; }, 0.2f);
    rt().RunFrames(40);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(flyer->position(), (Vec3{0, 5, 0}));

    // The end gone mid-flight: the flight still lands, on the end's last known place.
    moving->StartAnim(start, end, [&] { ++second; }, 0.4f);
    rt().RunFrames(5);
    GameObject::Destroy(end);
    rt().RunFrames(40);
    EXPECT_EQ(second, 2);
    EXPECT_EQ(flyer->position(), (Vec3{0, 5, 0}));
}

TEST_F(MovingTest, PlaysItsSoundUnlessTheStageIsSkipping) {
    moving->StartAnim(start, end, nullptr, 0.4f);  // no sound manager: silent
    EXPECT_TRUE(log->events().empty());
    // The first flight above was silent because this manager did not exist yet; from here on a
    // shot can be recorded.
    MakeManager();
    moving->StartAnim(start, end, nullptr, 0.4f);
    EXPECT_EQ(log->Count(Op::PlayOneShot, "RemainMoveFireworkShoot"), 1);
    // With the probe answering true the flight still starts, but the count stays at the 1 from the
    // call before.
    ServiceSeams::SetStageSkipProbe([] { return true; });
    moving->StartAnim(start, end, nullptr, 0.4f);
    EXPECT_EQ(log->Count(Op::PlayOneShot, "RemainMoveFireworkShoot"), 1);
    rt().RunFrames(40);  // a flight without an action just ends
}
