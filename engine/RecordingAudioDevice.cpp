/*
 * Turns each device call into one event appended to a list, stamped with the current frame. The
 * calls all go through one helper, and counting scans the same list.
 */
#include "engine/RecordingAudioDevice.h"

#include "engine/Time.h"

namespace engine {

void RecordingAudioDevice::Add(Op op, SourceId source, const AudioClipPtr& clip, float volume,
                               bool loop) {
    // The clip's name is copied as text, so an event does not keep the clip alive or depend on it
    // later. A null clip is recorded as an empty name.
    events_.push_back({op, source, clip ? clip->name() : std::string(), volume, loop,
                       Time::frameCount()});
}

void RecordingAudioDevice::Play(SourceId source, const AudioClipPtr& clip, bool loop, float volume) {
    Add(Op::Play, source, clip, volume, loop);
}

void RecordingAudioDevice::PlayOneShot(SourceId source, const AudioClipPtr& clip, float volume) {
    Add(Op::PlayOneShot, source, clip, volume, false);
}

void RecordingAudioDevice::Stop(SourceId source) { Add(Op::Stop, source, nullptr, 0, false); }
void RecordingAudioDevice::Pause(SourceId source) { Add(Op::Pause, source, nullptr, 0, false); }
void RecordingAudioDevice::UnPause(SourceId source) { Add(Op::UnPause, source, nullptr, 0, false); }

void RecordingAudioDevice::SetVolume(SourceId source, float volume) {
    Add(Op::Volume, source, nullptr, volume, false);
}

int RecordingAudioDevice::Count(Op op, const std::string& clip) const {
    int n = 0;
    // An empty clip name matches every event of the op, including those recorded without a clip.
    for (const Event& e : events_)
        if (e.op == op && (clip.empty() || e.clip == clip)) ++n;
    return n;
}

}  // namespace engine
