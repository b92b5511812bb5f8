#pragma once
// A sound channel on an object: one main clip (Play, optionally looping) plus any number of
// one-shots layered over it. Whether it is playing follows the clips' lengths on the
// unscaled clock, as sound does not slow down with the game's time scale.

#include <vector>

#include "engine/AudioClip.h"
#include "engine/AudioDevice.h"
#include "engine/Component.h"

namespace engine {

class AudioSource final : public Component {
public:
    AudioClipPtr clip;
    bool loop = false;

    float volume() const { return volume_; }
    // Clamped to [0, 1]; the device hears of it only when the value changes.
    void SetVolume(float v);

    // Starts `clip` from its beginning, replacing the main voice (nothing without a clip).
    void Play();
    // Layers `c` over whatever plays; the main clip is left alone.
    void PlayOneShot(const AudioClipPtr& c);
    void Stop();
    void Pause();
    void UnPause();

    // True while the main clip or a one-shot still sounds and the source is not paused.
    bool isPlaying() const;
    bool isPaused() const { return paused_; }

    void OnDisable() override;

private:
    AudioDevice::SourceId id() const { return GetInstanceID(); }
    double Now() const;

    float volume_ = 1;
    bool mainPlaying_ = false;
    bool mainLoops_ = false;
    double mainEnd_ = 0;
    std::vector<double> shotEnds_;
    bool paused_ = false;
    double pausedAt_ = 0;
};

}  // namespace engine
