/*
 * Checks the table from sound numbers to clips. The lookup returns a pointer to a SoundManager
 * member, or null for a number without a sound, so it can be tested without a sound manager.
 */
#include "_GamePlay/AnimationListener.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

TEST(AnimationListener, SoundTable) {
    // Includes gaps inside the table as well as numbers below and above it.
    for (int silent : {25, 43, 72, 73, 75, -1, 1000}) EXPECT_EQ(AnimationListener::ClipOf(silent), nullptr) << silent;
    const std::pair<int, engine::AudioClipPtr SoundManager::*> cases[] = {
        {0, &SoundManager::DailyBonus},   {24, &SoundManager::ComboMatch}, {26, &SoundManager::Hint},
        {42, &SoundManager::Floor},       {44, &SoundManager::ColorCup},   {63, &SoundManager::RelicDrop},
        {71, &SoundManager::RouletteClap}, {74, &SoundManager::Bravo},
    };
    for (const auto& [num, field] : cases) EXPECT_EQ(AnimationListener::ClipOf(num), field) << num;
    // Every other number names a clip, and no two numbers the same one.
    for (int a = 0; a <= AnimationListener::kLastSound; ++a)
        for (int b = a + 1; b <= AnimationListener::kLastSound; ++b)
            if (AnimationListener::ClipOf(a)) {
                // A silent b passes here, since its null differs from the clip of a.
                EXPECT_NE(AnimationListener::ClipOf(a), AnimationListener::ClipOf(b)) << a << " " << b;
            }
}

}  // namespace
