/*
 * Tests the audio device by pulling blocks from its mixer and checking the loudest sample and the
 * voice count. Voices are addressed by the id they were played with, and mixing moves playback on,
 * so each measurement also uses up clip time. The last test lets SDL pull the sound and reads back
 * the file.
 */
#include "engine/SdlAudioDevice.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/ToneSynth.h"

using namespace engine;

// The mixer is exercised without opening an output (no sound card is needed).
namespace {
// The buffer holds one float per frame, so the mix is mono; negative swings count as loud too, and
// 0 means silence.
float Peak(SdlAudioDevice& d, int frames) {
    std::vector<float> buf(static_cast<size_t>(frames));
    d.Mix(buf.data(), frames);
    float peak = 0;
    for (float v : buf) peak = std::max(peak, std::fabs(v));
    return peak;
}
}  // namespace

TEST(SdlAudioDevice, OneShotSoundsForItsLengthThenLeaves) {
    SdlAudioDevice d;
    auto clip = AudioClip::Effect("GetCoin");
    d.PlayOneShot(1, clip, 1.0f);
    EXPECT_EQ(d.voiceCount(), 1u);
    EXPECT_GT(Peak(d, 2048), 0.01f);
    // The full length again, on top of the 2048 frames already mixed, so the clip's end is surely
    // passed.
    const int rest = static_cast<int>(clip->length() * d.sampleRate());
    Peak(d, rest);
    EXPECT_EQ(d.voiceCount(), 0u);
    EXPECT_EQ(Peak(d, 256), 0.0f);
}

TEST(SdlAudioDevice, VolumePauseAndStopAct) {
    SdlAudioDevice d;
    d.Play(7, AudioClip::Music("BGM"), true, 0.8f);
    EXPECT_GT(Peak(d, 4096), 0.0f);
    d.SetVolume(7, 0.0f);
    EXPECT_EQ(Peak(d, 4096), 0.0f);
    d.SetVolume(7, 0.8f);
    d.Pause(7);
    EXPECT_EQ(Peak(d, 4096), 0.0f);
    d.UnPause(7);
    EXPECT_GT(Peak(d, 4096), 0.0f);
    // A loop outlives its own length; Play replaces it rather than stacking.
    Peak(d, 9 * d.sampleRate());
    d.Play(7, AudioClip::Music("BGM2"), true, 0.8f);
    EXPECT_EQ(d.voiceCount(), 1u);
    d.Stop(7);
    EXPECT_EQ(d.voiceCount(), 0u);
}

TEST(SdlAudioDevice, LayersAreCappedByDroppingTheOldestOneShot) {
    SdlAudioDevice d;
    d.Play(1, AudioClip::Music("BGM"), true, 1.0f);
    // With the music this asks for 41 voices; the music is the oldest, yet only one-shots may be
    // dropped.
    for (int i = 0; i < 40; ++i) d.PlayOneShot(2, AudioClip::Effect("Hint"), 1.0f);
    EXPECT_EQ(d.voiceCount(), SdlAudioDevice::kMaxVoices);
    d.Stop(2);
    EXPECT_EQ(d.voiceCount(), 1u);  // the music stays
}

// The real output path, through SDL's file-writing driver instead of a sound card.
TEST(SdlAudioDevice, OpenedDeviceWritesTheMixThroughSdl) {
    const std::string file = ::testing::TempDir() + "sdl_audio_out.raw";
    std::remove(file.c_str());
    // SDL looks at both variables when audio is opened, so they must be set before Open.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    {
        SdlAudioDevice d;
        if (!d.Open()) GTEST_SKIP() << "SDL disk audio unavailable: " << d.error();
        d.PlayOneShot(1, AudioClip::Effect("GetCoin"), 1.0f);
        // SDL pulls the mix on its own thread; this gives it time to write before the device goes.
        SDL_Delay(300);
    }
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    FILE* f = std::fopen(file.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    std::vector<float> samples(4096);
    size_t n = std::fread(samples.data(), sizeof(float), samples.size(), f);
    std::fclose(f);
    ASSERT_GT(n, 1000u);
    float peak = 0;
    for (size_t i = 0; i < n; ++i) peak = std::max(peak, std::fabs(samples[i]));
    EXPECT_GT(peak, 0.01f);
}
