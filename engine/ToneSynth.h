#pragma once
// Turns a clip name into sound. An effect is two to four short notes picked from a hash of
// the name (so every name sounds different, and the same on every run); music is a soft
// eight-second pattern of bass and arpeggio that loops without a click.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/AudioClip.h"

namespace engine {

class ToneSynth {
public:
    static constexpr int kSampleRate = 44100;

    static float Length(const std::string& name, AudioClip::Kind kind);
    // Mono samples in [-1, 1], length() seconds long.
    static std::vector<float> Render(const std::string& name, AudioClip::Kind kind,
                                     int sampleRate = kSampleRate);
    static std::uint64_t Hash(const std::string& name);

private:
    static std::vector<float> RenderEffect(std::uint64_t h, int sampleRate);
    static std::vector<float> RenderMusic(std::uint64_t h, int sampleRate);
};

}  // namespace engine
