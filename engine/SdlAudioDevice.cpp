/*
 * Plays clips through SDL by mixing mono float voices in its audio callback. Playing a clip
 * renders it to samples once, caches them, and adds a voice that points at them; the callback then
 * advances each unpaused voice and sums it into the output. The voice list and the per-source
 * volume and pause state are shared between the two threads, so the control methods change them
 * under the device lock. Open comes first, because it settles the sample rate that clips are
 * rendered at.
 */
#include "engine/SdlAudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/Log.h"
#include "engine/ToneSynth.h"

namespace engine {

namespace {
constexpr float kMasterGain = 0.6f;
}

SdlAudioDevice::SdlAudioDevice() : rate_(ToneSynth::kSampleRate) {}

SdlAudioDevice::~SdlAudioDevice() {
    // Closing the device ends the callback, which holds a plain pointer to this object, before the
    // voices it reads are destroyed.
    if (device_) SDL_CloseAudioDevice(device_);
    if (audioInit_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioDevice::Open() {
    if (device_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error_ = SDL_GetError();
        return false;
    }
    audioInit_ = true;
    SDL_AudioSpec want{};
    want.freq = ToneSynth::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &SdlAudioDevice::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // Only the frequency may differ from the request; SDL converts the rest, so Mix can count on
    // mono floats.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (!device_) {
        error_ = SDL_GetError();
        return false;
    }
    // Clips must be rendered at the rate really obtained, or they would play at the wrong pitch
    // and speed.
    rate_ = have.freq;
    // SDL opens a device paused; the callback starts running from here.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudioDevice::Callback(void* self, unsigned char* stream, int len) {
    // SDL gives the length in bytes: 4096 bytes are 1024 floats, and with one channel that is 1024
    // frames.
    static_cast<SdlAudioDevice*>(self)->Mix(reinterpret_cast<float*>(stream),
                                            len / static_cast<int>(sizeof(float)));
}

void SdlAudioDevice::Lock() {
    if (device_) SDL_LockAudioDevice(device_);
}

void SdlAudioDevice::Unlock() {
    if (device_) SDL_UnlockAudioDevice(device_);
}

SdlAudioDevice::Samples SdlAudioDevice::SamplesOf(const AudioClipPtr& clip) {
    // The prefix keeps a music clip and an effect of the same name apart in the cache.
    const std::string key = (clip->kind() == AudioClip::Kind::Music ? "m:" : "e:") + clip->name();
    auto it = cache_.find(key);
    if (it != cache_.end()) return it->second;
    // Rendered on the main thread, outside the lock: the mixer only ever reads finished buffers.
    auto samples = std::make_shared<const std::vector<float>>(
        ToneSynth::Render(clip->name(), clip->kind(), rate_));
    cache_.emplace(key, samples);
    return samples;
}

void SdlAudioDevice::AddVoice(Voice v) {
    if (voices_.size() >= kMaxVoices) {
        // Too many layers: drop the oldest one-shot rather than the new sound.
        auto oldest = std::find_if(voices_.begin(), voices_.end(), [](const Voice& x) { return !x.main; });
        // When every voice is a main one, the new sound is dropped instead.
        if (oldest == voices_.end()) return;
        voices_.erase(oldest);
    }
    voices_.push_back(std::move(v));
}

void SdlAudioDevice::Play(SourceId source, const AudioClipPtr& clip, bool loop, float volume) {
    Samples samples = clip ? SamplesOf(clip) : nullptr;
    Lock();
    // Only the source's main voice is replaced; its one-shots play on. With a null clip nothing is
    // added, so the main voice just ends.
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                                 [&](const Voice& v) { return v.source == source && v.main; }),
                  voices_.end());
    SourceState& st = sources_[source];
    st.volume = volume;
    st.paused = false;
    if (samples) AddVoice({source, samples, 0, loop, true});
    Unlock();
}

void SdlAudioDevice::PlayOneShot(SourceId source, const AudioClipPtr& clip, float volume) {
    if (!clip) return;
    Samples samples = SamplesOf(clip);
    Lock();
    sources_[source].volume = volume;
    AddVoice({source, samples, 0, false, false});
    Unlock();
}

void SdlAudioDevice::Stop(SourceId source) {
    Lock();
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                                 [&](const Voice& v) { return v.source == source; }),
                  voices_.end());
    sources_[source].paused = false;
    Unlock();
}

void SdlAudioDevice::Pause(SourceId source) {
    Lock();
    sources_[source].paused = true;
    Unlock();
}

void SdlAudioDevice::UnPause(SourceId source) {
    Lock();
    sources_[source].paused = false;
    Unlock();
}

void SdlAudioDevice::SetVolume(SourceId source, float volume) {
    Lock();
    sources_[source].volume = volume;
    Unlock();
}

void SdlAudioDevice::Mix(float* out, int frames) {
    if (frames <= 0) return;
    // Voices are added onto the buffer, so it has to start as silence.
    std::memset(out, 0, sizeof(float) * static_cast<size_t>(frames));
    for (Voice& v : voices_) {
        auto st = sources_.find(v.source);
        // Gain is looked up on every call, so a volume change also reaches voices already playing.
        const float gain = (st == sources_.end() ? 1.0f : st->second.volume) * kMasterGain;
        if (st != sources_.end() && st->second.paused) continue;
        const std::vector<float>& s = *v.samples;
        if (s.empty()) {
            v.pos = 0;
            continue;
        }
        for (int i = 0; i < frames; ++i) {
            // The position wraps only when another sample is needed: a looping clip of 3 samples
            // fills 5 frames with samples 0, 1, 2, 0, 1.
            if (v.pos >= s.size()) {
                if (!v.loop) break;
                v.pos = 0;
            }
            out[i] += s[v.pos++] * gain;
        }
    }
    // Summed voices can pass full scale: two at 0.6 give 1.2, cut to 1.
    for (int i = 0; i < frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
    // Finished voices leave only after the loop above, which must not have its vector changed
    // while it runs.
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                                 [](const Voice& v) { return !v.loop && v.pos >= v.samples->size(); }),
                  voices_.end());
}

// A member of AudioDevice, kept here so that only programs that open SDL audio link SDL.
bool AudioDevice::UseSdl() {
    auto device = std::make_unique<SdlAudioDevice>();
    if (!device->Open()) {
        Log::Warn("Audio: no SDL audio output ({}); sounds are recorded only", device->error());
        return false;
    }
    // The current device is replaced only once the new one has opened, so a failure leaves it in
    // place.
    Slot() = std::move(device);
    return true;
}

}  // namespace engine
