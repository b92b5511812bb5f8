/*
 * Drives one AudioSource on a stepped clock and checks two views of it: what the source says of
 * itself, and what reached the recording device as a list of events. Set-up switches to the
 * recording device and makes a source without a clip, so a test sets the clip before it calls
 * Play. Time passes only through Advance, which steps frames until enough unscaled time has gone
 * by.
 */
#include "engine/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/RecordingAudioDevice.h"

using namespace engine;
using Op = RecordingAudioDevice::Op;

namespace {
class AudioSourceTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        log = &AudioDevice::UseRecording();
        src = GameObject::Create("speaker")->AddComponent<AudioSource>();
    }
    // Steps until `seconds` of unscaled time have passed.
    void Advance(double seconds) {
        // The loop reads unscaled time, so it still ends with the time scale at 0. The small
        // tolerance avoids an extra frame when summed steps fall just short of the target.
        const double until = rt().unscaledTime() + seconds;
        while (rt().unscaledTime() < until - 1e-9) rt().Step();
    }
    RecordingAudioDevice* log = nullptr;
    AudioSource* src = nullptr;
};
}  // namespace

TEST_F(AudioSourceTest, PlayingFollowsTheClipOnTheUnscaledClock) {
    src->clip = AudioClip::Effect("GetCoin");
    rt().SetTimeScale(0);  // a paused game does not hold a sound forever
    src->Play();
    EXPECT_TRUE(src->isPlaying());
    Advance(src->clip->length() - 0.05);
    EXPECT_TRUE(src->isPlaying());
    // Together the two advances reach about 0.05 s past the clip's length, so the end is pinned
    // from both sides.
    Advance(0.1);
    EXPECT_FALSE(src->isPlaying());

    src->loop = true;
    src->Play();
    Advance(20);
    EXPECT_TRUE(src->isPlaying());
    // One Play came before loop was set and one after; repeats of the looping clip send no further
    // Play to the device.
    EXPECT_EQ(log->Count(Op::Play, "GetCoin"), 2);
    EXPECT_TRUE(log->events().back().loop);
}

TEST_F(AudioSourceTest, OneShotsLayerOverTheMainClipAndStopSilencesAll) {
    src->clip = AudioClip::Music("BGM");
    src->loop = true;
    src->Play();
    src->PlayOneShot(AudioClip::Effect("Hint"));
    src->PlayOneShot(nullptr);
    // Play and the first one-shot make two events; the null clip adds none.
    ASSERT_EQ(log->events().size(), 2u);
    EXPECT_EQ(log->events()[1].op, Op::PlayOneShot);
    EXPECT_EQ(log->events()[1].source, src->GetInstanceID());
    src->Stop();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(log->Count(Op::Stop), 1);
    src->Stop();  // nothing left to stop: the device hears nothing more
    EXPECT_EQ(log->Count(Op::Stop), 1);

    // A one-shot alone keeps the channel busy for its own length.
    src->PlayOneShot(AudioClip::Effect("Hint"));
    EXPECT_TRUE(src->isPlaying());
    Advance(1.0);
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsTheRemainingTime) {
    src->clip = AudioClip::Effect("ClearStar");
    const double len = src->clip->length();
    src->Play();
    Advance(len / 2);
    src->Pause();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_TRUE(src->isPaused());
    Advance(5);
    src->UnPause();
    EXPECT_TRUE(src->isPlaying());
    // Half the clip was left at the pause. The 5 s spent paused must not count, so playing ends
    // only after this second half.
    Advance(len / 2 + 0.05);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(log->Count(Op::Pause), 1);
    EXPECT_EQ(log->Count(Op::UnPause), 1);
}

TEST_F(AudioSourceTest, VolumeIsClampedAndReportedOnlyOnChange) {
    src->SetVolume(0.8f);
    src->SetVolume(0.8f);
    src->SetVolume(3.0f);
    src->SetVolume(-1.0f);
    EXPECT_EQ(src->volume(), 0.0f);
    // Four calls give three reports: 0.8, then nothing for the repeat, then 3 clamped to 1 and -1
    // clamped to 0.
    ASSERT_EQ(log->Count(Op::Volume), 3);
    EXPECT_FLOAT_EQ(log->events()[0].volume, 0.8f);
    EXPECT_FLOAT_EQ(log->events()[1].volume, 1.0f);
    EXPECT_FLOAT_EQ(log->events()[2].volume, 0.0f);
}

TEST_F(AudioSourceTest, PlayWithoutAClipDoesNothingAndDisablingStops) {
    src->Play();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_TRUE(log->events().empty());
    src->clip = AudioClip::Music("BGM");
    src->loop = true;
    src->Play();
    src->gameObject()->SetActive(false);
    EXPECT_FALSE(src->isPlaying());
    // Deactivating the object counts as a stop, and the device hears it once even though the clip
    // loops.
    EXPECT_EQ(log->Count(Op::Stop), 1);
}
