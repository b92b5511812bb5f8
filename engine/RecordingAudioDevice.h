#pragma once
// The headless audio device: plays nothing and keeps every call in order, for tests.

#include <string>
#include <vector>

#include "engine/AudioDevice.h"

namespace engine {

class RecordingAudioDevice : public AudioDevice {
public:
    enum class Op { Play, PlayOneShot, Stop, Pause, UnPause, Volume };
    struct Event {
        Op op;
        SourceId source;
        std::string clip;  // empty for calls without a clip
        float volume;      // the volume given (Play, PlayOneShot, Volume), else 0
        bool loop;
        long frame;        // the frame in which the call was made
    };

    void Play(SourceId source, const AudioClipPtr& clip, bool loop, float volume) override;
    void PlayOneShot(SourceId source, const AudioClipPtr& clip, float volume) override;
    void Stop(SourceId source) override;
    void Pause(SourceId source) override;
    void UnPause(SourceId source) override;
    void SetVolume(SourceId source, float volume) override;

    const std::vector<Event>& events() const { return events_; }
    void Clear() { events_.clear(); }
    // Calls of `op`, for one clip name when given.
    int Count(Op op, const std::string& clip = {}) const;

private:
    void Add(Op op, SourceId source, const AudioClipPtr& clip, float volume, bool loop);
    std::vector<Event> events_;
};

}  // namespace engine
