#pragma once
// Where audio sources send their sound. Headless runs use a recording device (the default),
// which keeps a log of every call; the desktop program switches to SDL audio. Sources are
// told apart by the instance id of their AudioSource.

#include <cstdint>
#include <memory>

#include "engine/AudioClip.h"

namespace engine {

class RecordingAudioDevice;

class AudioDevice {
public:
    using SourceId = std::uint64_t;

    virtual ~AudioDevice() = default;

    // Replaces what the source's main voice plays; one-shots keep sounding.
    virtual void Play(SourceId source, const AudioClipPtr& clip, bool loop, float volume) = 0;
    // Layers a clip over whatever the source plays.
    virtual void PlayOneShot(SourceId source, const AudioClipPtr& clip, float volume) = 0;
    // Silences every voice of the source.
    virtual void Stop(SourceId source) = 0;
    virtual void Pause(SourceId source) = 0;
    virtual void UnPause(SourceId source) = 0;
    // Applies to every voice of the source, those already sounding included.
    virtual void SetVolume(SourceId source, float volume) = 0;

    // The device in use (a recording device until something else is chosen).
    static AudioDevice& Current();
    // The device in use when it is the recording one, else null.
    static RecordingAudioDevice* Recording();
    // A fresh recording device with an empty log.
    static RecordingAudioDevice& UseRecording();
    // Opens SDL audio; false (and the current device kept) when no audio output is there.
    static bool UseSdl();

private:
    static std::unique_ptr<AudioDevice>& Slot();
};

}  // namespace engine
