#include "engine/AudioDevice.h"

#include "engine/Log.h"
#include "engine/RecordingAudioDevice.h"
#include "engine/SdlAudioDevice.h"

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

bool AudioDevice::UseSdl() {
    auto device = std::make_unique<SdlAudioDevice>();
    if (!device->Open()) {
        Log::Warn("Audio: no SDL audio output ({}); sounds are recorded only", device->error());
        return false;
    }
    Slot() = std::move(device);
    return true;
}

}  // namespace engine
