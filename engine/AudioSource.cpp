/*
 * Tracks what a source is sounding as end times on the unscaled clock, and passes each change to
 * the current device under the source's instance id. Whether it plays is worked out from those
 * times when asked, so no per-frame update is needed. Pausing freezes the clock and resuming
 * shifts the end times.
 */
#include "engine/AudioSource.h"

#include <algorithm>

#include "engine/Time.h"

namespace engine {

// A one-shot added during a pause is timed from the pause moment, so UnPause can shift it with the
// others.
double AudioSource::Now() const { return paused_ ? pausedAt_ : Time::unscaledTime(); }

void AudioSource::SetVolume(float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    if (v == volume_) return;
    volume_ = v;
    AudioDevice::Current().SetVolume(id(), v);
}

void AudioSource::Play() {
    if (!clip) return;
    paused_ = false;
    mainPlaying_ = true;
    // Copied here, so changing loop later has no effect on isPlaying until the next Play.
    mainLoops_ = loop;
    mainEnd_ = Time::unscaledTime() + clip->length();
    AudioDevice::Current().Play(id(), clip, loop, volume_);
}

void AudioSource::PlayOneShot(const AudioClipPtr& c) {
    if (!c) return;
    const double now = Now();
    shotEnds_.erase(std::remove_if(shotEnds_.begin(), shotEnds_.end(),
                                   [now](double end) { return end <= now; }),
                    shotEnds_.end());
    shotEnds_.push_back(now + c->length());
    AudioDevice::Current().PlayOneShot(id(), c, volume_);
}

void AudioSource::Stop() {
    const bool wasSounding = mainPlaying_ || !shotEnds_.empty() || paused_;
    mainPlaying_ = false;
    shotEnds_.clear();
    paused_ = false;
    if (wasSounding) AudioDevice::Current().Stop(id());
}

void AudioSource::Pause() {
    if (paused_ || !isPlaying()) return;
    paused_ = true;
    pausedAt_ = Time::unscaledTime();
    AudioDevice::Current().Pause(id());
}

void AudioSource::UnPause() {
    if (!paused_) return;
    // Shift every end by the time spent paused.
    const double span = Time::unscaledTime() - pausedAt_;
    // Paused at 10 with an end of 12 and resumed at 15, the end becomes 17, leaving the same 2
    // seconds.
    mainEnd_ += span;
    for (double& end : shotEnds_) end += span;
    paused_ = false;
    AudioDevice::Current().UnPause(id());
}

bool AudioSource::isPlaying() const {
    if (paused_) return false;
    const double now = Time::unscaledTime();
    if (mainPlaying_ && (mainLoops_ || now < mainEnd_)) return true;
    return std::any_of(shotEnds_.begin(), shotEnds_.end(), [now](double end) { return now < end; });
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
