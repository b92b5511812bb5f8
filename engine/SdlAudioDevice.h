#pragma once
// The desktop audio device: SDL audio output, with every clip synthesised from its name the
// first time it plays. The mixing runs on SDL's audio thread; every change from the main
// thread takes the device lock.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/AudioDevice.h"

namespace engine {

class SdlAudioDevice : public AudioDevice {
public:
    static constexpr size_t kMaxVoices = 32;

    SdlAudioDevice();
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    bool Open();
    const std::string& error() const { return error_; }

    void Play(SourceId source, const AudioClipPtr& clip, bool loop, float volume) override;
    void PlayOneShot(SourceId source, const AudioClipPtr& clip, float volume) override;
    void Stop(SourceId source) override;
    void Pause(SourceId source) override;
    void UnPause(SourceId source) override;
    void SetVolume(SourceId source, float volume) override;

    // Adds the next `frames` mono samples of every sounding voice to `out` (zeroed first).
    // SDL's audio thread calls this; tests call it directly on a device that is not open.
    void Mix(float* out, int frames);
    size_t voiceCount() const { return voices_.size(); }
    int sampleRate() const { return rate_; }

private:
    using Samples = std::shared_ptr<const std::vector<float>>;
    struct Voice {
        SourceId source;
        Samples samples;
        size_t pos = 0;
        bool loop = false;
        bool main = false;  // the source's Play voice, as opposed to a one-shot
    };
    struct SourceState {
        float volume = 1;
        bool paused = false;
    };

    Samples SamplesOf(const AudioClipPtr& clip);
    void AddVoice(Voice v);
    void Lock();
    void Unlock();
    static void Callback(void* self, unsigned char* stream, int len);

    std::uint32_t device_ = 0;
    bool audioInit_ = false;
    int rate_;
    std::string error_;
    std::vector<Voice> voices_;
    std::unordered_map<SourceId, SourceState> sources_;
    std::unordered_map<std::string, Samples> cache_;  // by kind and name
};

}  // namespace engine
