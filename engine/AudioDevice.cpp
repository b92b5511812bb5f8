#include "engine/AudioDevice.h"

#include "engine/RecordingAudioDevice.h"

namespace engine {

std::unique_ptr<AudioDevice>& AudioDevice::Slot() {
    static std::unique_ptr<AudioDevice> device = std::make_unique<RecordingAudioDevice>();
    return device;
}

AudioDevice& AudioDevice::Current() { return *Slot(); }

RecordingAudioDevice* AudioDevice::Recording() {
    return dynamic_cast<RecordingAudioDevice*>(Slot().get());
}

RecordingAudioDevice& AudioDevice::UseRecording() {
    auto device = std::make_unique<RecordingAudioDevice>();
    RecordingAudioDevice& ref = *device;
    Slot() = std::move(device);
    return ref;
}

// UseSdl is defined with the SDL device (SdlAudioDevice.cpp), so that a program which never
// opens SDL audio does not link SDL.

}  // namespace engine
