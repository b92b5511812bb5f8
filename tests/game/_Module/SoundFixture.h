#pragma once
// A fresh runtime with a recording audio device, a preference store of its own for the player
// data, and a sound manager built as the scenes build it.

#include "_Module/ServiceSeams.h"
#include "_Module/SoundManager.h"
#include "_Small Function/PlayerData.h"
#include "engine/AudioDevice.h"
#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/RecordingAudioDevice.h"
#include "engine/TempDir.h"

class SoundTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        game::ServiceSeams::Reset();
        ASSERT_TRUE(engine::PlayerPrefs::Open(dir.path()));
        log = &engine::AudioDevice::UseRecording();
    }
    void TearDown() override {
        game::ServiceSeams::Reset();
        EngineTest::TearDown();
        engine::PlayerPrefs::Close();
    }
    game::SoundManager* MakeManager(int channels = 3) {
        return game::SoundManager::BuildDefault(*engine::GameObject::Create("SoundManager"), channels);
    }
    game::PlayerData* MakePlayer() {
        return engine::GameObject::Create("PlayerData")->AddComponent<game::PlayerData>();
    }
    int PlaysOn(const engine::AudioSource* src, engine::RecordingAudioDevice::Op op) const {
        int n = 0;
        for (const auto& e : log->events())
            if (e.op == op && e.source == src->GetInstanceID()) ++n;
        return n;
    }
    TempDir dir{"tp-sound"};
    engine::RecordingAudioDevice* log = nullptr;
};
