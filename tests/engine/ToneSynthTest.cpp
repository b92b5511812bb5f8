/*
 * Checks that generated sounds have the promised length, stay in range, differ by name and repeat
 * exactly for the same name.
 */
#include "engine/ToneSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

using namespace engine;

namespace {
// An empty buffer passes this check, so callers test the size as well.
bool InRange(const std::vector<float>& s) {
    return std::all_of(s.begin(), s.end(), [](float v) { return std::isfinite(v) && v >= -1 && v <= 1; });
}
}  // namespace

TEST(ToneSynth, EffectsAreShortBoundedAndDifferPerName) {
    const std::vector<std::string> names = {"GetCoin", "BlockSwap", "BombRainbow", "Popup", "ButtonPush", "a", ""};
    std::set<std::vector<float>> seen;
    for (const auto& n : names) {
        auto s = ToneSynth::Render(n, AudioClip::Kind::Effect, 8000);
        const float len = ToneSynth::Length(n, AudioClip::Kind::Effect);
        EXPECT_GT(len, 0.2f) << n;
        EXPECT_LT(len, 0.8f) << n;
        EXPECT_EQ(s.size(), static_cast<size_t>(std::lround(len * 8000))) << n;
        EXPECT_TRUE(InRange(s)) << n;
        // Silence would pass the range check, so at least one sample must be clearly audible.
        EXPECT_TRUE(std::any_of(s.begin(), s.end(), [](float v) { return std::fabs(v) > 0.05f; })) << n;
        seen.insert(s);
    }
    // The set drops equal buffers; a smaller size means that two names, the empty one included,
    // sound the same.
    EXPECT_EQ(seen.size(), names.size());
    EXPECT_EQ(ToneSynth::Render("GetCoin", AudioClip::Kind::Effect, 8000),
              ToneSynth::Render("GetCoin", AudioClip::Kind::Effect, 8000));
}

TEST(ToneSynth, MusicLoopsWithoutAClick) {
    auto s = ToneSynth::Render("BGM_Stage", AudioClip::Kind::Music, 8000);
    EXPECT_FLOAT_EQ(ToneSynth::Length("BGM_Stage", AudioClip::Kind::Music), 8.0f);
    // 8 s at 8000 samples per second. The assertion stops the test here, before front and back are
    // read from a buffer of the wrong size.
    ASSERT_EQ(s.size(), 64000u);
    EXPECT_TRUE(InRange(s));
    // Soft: well below full scale; the loop seam is silent on both sides.
    EXPECT_LT(*std::max_element(s.begin(), s.end()), 0.5f);
    EXPECT_NEAR(s.front(), 0.0f, 1e-3f);
    EXPECT_NEAR(s.back(), 0.0f, 1e-2f);
    EXPECT_NE(s, ToneSynth::Render("BGM_WorldMap", AudioClip::Kind::Music, 8000));
}

TEST(ToneSynth, BadSampleRateGivesSilenceNotACrash) {
    // A rate of zero or below returns no samples at all, for both kinds.
    EXPECT_TRUE(ToneSynth::Render("GetCoin", AudioClip::Kind::Effect, 0).empty());
    EXPECT_TRUE(ToneSynth::Render("GetCoin", AudioClip::Kind::Music, -5).empty());
}
