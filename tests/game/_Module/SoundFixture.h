#pragma once
// A fresh runtime with a recording audio device, optional player settings and a sound
// manager built as the scenes build it.

#include "_Module/ServiceSeams.h"
#include "_Module/SoundManager.h"
#include "engine/AudioDevice.h"
#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/RecordingAudioDevice.h"

class SoundTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        game::ServiceSeams::Reset();
        log = &engine::AudioDevice::UseRecording();
    }
    void TearDown() override {
        game::ServiceSeams::Reset();
        EngineTest::TearDown();
    }
    game::SoundManager* MakeManager(int channels = 3) {
        return game::SoundManager::BuildDefault(*engine::GameObject::Create("SoundManager"), channels);
    }
    int PlaysOn(const engine::AudioSource* src, engine::RecordingAudioDevice::Op op) const {
        int n = 0;
        for (const auto& e : log->events())
            if (e.op == op && e.source == src->GetInstanceID()) ++n;
        return n;
    }
    engine::RecordingAudioDevice* log = nullptr;
    game::ServiceSeams::PlayerSettings player;
};
