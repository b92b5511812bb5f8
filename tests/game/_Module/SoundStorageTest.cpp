/*
 * Checks that SoundStorage looks up a clip by key and plays it through the scene's SoundManager,
 * staying silent while there is none.
 */
#include "_Module/SoundStorage.h"

#include <gtest/gtest.h>

#include "game/_Module/SoundFixture.h"

using namespace engine;
using namespace game;
using Op = RecordingAudioDevice::Op;

TEST_F(SoundTest, StoragePlaysKnownKeysThroughTheManagerOnly) {
    auto* storage = GameObject::Create("banner")->AddComponent<SoundStorage>();
    storage->sounds = {{1, AudioClip::Effect("ClearBravo")}, {2, nullptr}};
    storage->PlaySound(1);  // no manager yet
    EXPECT_TRUE(log->events().empty());

    MakeManager();
    // Key 7 has no entry and key 2 holds a null clip.
    storage->PlaySound(7);
    storage->PlaySound(2);
    EXPECT_TRUE(log->events().empty());
    storage->PlaySound(1);
    EXPECT_EQ(log->Count(Op::PlayOneShot, "ClearBravo"), 1);
}
