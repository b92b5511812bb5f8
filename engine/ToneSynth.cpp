#include "engine/ToneSynth.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kPentatonic[5] = {0, 2, 4, 7, 9};
constexpr float kEffectTail = 0.15f;
constexpr float kMusicStep = 0.25f;  // eighth notes at 120 bpm
constexpr int kMusicSteps = 32;      // 8 s

float MidiToHz(int note) { return 440.0f * std::pow(2.0f, (note - 69) / 12.0f); }

int NoteCount(std::uint64_t h) { return 2 + static_cast<int>(h % 3); }
float NoteLength(std::uint64_t h) { return 0.07f + static_cast<float>((h >> 4) % 4) * 0.02f; }

// One period of the wave at phase p in [0, 1).
float Wave(int shape, float p) {
    switch (shape) {
        case 0:
            return std::sin(2 * kPi * p);
        case 1:
            return 1.0f - 4.0f * std::fabs(p - 0.5f);  // triangle
        default:  // soft square: the first three odd harmonics
            return (std::sin(2 * kPi * p) + std::sin(6 * kPi * p) / 3 + std::sin(10 * kPi * p) / 5) *
                   0.8f;
    }
}

int ScaleNote(int base, int degree) { return base + 12 * (degree / 5) + kPentatonic[degree % 5]; }

}  // namespace

std::uint64_t ToneSynth::Hash(const std::string& name) {
    std::uint64_t h = 14695981039346656037ull;  // FNV-1a
    for (unsigned char c : name) {
        h ^= c;
        h *= 1099511628211ull;
    }
    // Mix the high bits down so short names still spread over every field.
    h ^= h >> 29;
    h *= 0xbf58476d1ce4e5b9ull;
    h ^= h >> 32;
    return h;
}

float ToneSynth::Length(const std::string& name, AudioClip::Kind kind) {
    if (kind == AudioClip::Kind::Music) return kMusicStep * kMusicSteps;
    const std::uint64_t h = Hash(name);
    return static_cast<float>(NoteCount(h)) * NoteLength(h) + kEffectTail;
}

std::vector<float> ToneSynth::Render(const std::string& name, AudioClip::Kind kind,
                                     int sampleRate) {
    if (sampleRate <= 0) return {};
    const std::uint64_t h = Hash(name);
    return kind == AudioClip::Kind::Music ? RenderMusic(h, sampleRate) : RenderEffect(h, sampleRate);
}

std::vector<float> ToneSynth::RenderEffect(std::uint64_t h, int sampleRate) {
    const int notes = NoteCount(h);
    const float noteLen = NoteLength(h);
    const float total = static_cast<float>(notes) * noteLen + kEffectTail;
    std::vector<float> out(static_cast<size_t>(std::lround(total * sampleRate)), 0.0f);
    const int base = 72 + 12 * static_cast<int>((h >> 8) % 2);
    const int shape = static_cast<int>((h >> 40) % 3);
    for (int i = 0; i < notes; ++i) {
        const int degree = static_cast<int>((h >> (12 + 5 * i)) % 10);
        const float hz = MidiToHz(ScaleNote(base, degree));
        const size_t start = static_cast<size_t>(std::lround(i * noteLen * sampleRate));
        for (size_t s = start; s < out.size(); ++s) {
            const float t = static_cast<float>(s - start) / sampleRate;
            const float attack = std::min(1.0f, t / 0.004f);
            const float decay = std::exp(-t / (noteLen * 1.2f));
            float phase = hz * t;
            phase -= std::floor(phase);
            out[s] += Wave(shape, phase) * attack * decay * 0.3f;
        }
    }
    // Fade the last few milliseconds so the clip never ends on a click.
    const size_t fade = std::min(out.size(), static_cast<size_t>(sampleRate / 200));
    for (size_t k = 0; k < fade; ++k) out[out.size() - 1 - k] *= static_cast<float>(k) / fade;
    for (float& v : out) v = std::clamp(v, -1.0f, 1.0f);
    return out;
}

std::vector<float> ToneSynth::RenderMusic(std::uint64_t h, int sampleRate) {
    const size_t stepSamples = static_cast<size_t>(std::lround(kMusicStep * sampleRate));
    std::vector<float> out(stepSamples * kMusicSteps, 0.0f);
    const int root = 48 + static_cast<int>(h % 5);  // a low key from the name
    const int shape = 1 + static_cast<int>((h >> 3) % 2);
    // Four chords of eight steps, each a scale degree chosen from the hash.
    int chords[4];
    for (int c = 0; c < 4; ++c) chords[c] = static_cast<int>((h >> (8 + 3 * c)) % 5);
    chords[0] = 0;  // start and so loop back home
    for (int step = 0; step < kMusicSteps; ++step) {
        const int chord = chords[step / 8];
        const int tone = static_cast<int>((h >> (24 + (step % 8) * 2)) % 3);  // root, third, fifth
        const float arpHz = MidiToHz(ScaleNote(root + 24, chord + tone * 2));
        const float bassHz = MidiToHz(ScaleNote(root, chord));
        const size_t start = static_cast<size_t>(step) * stepSamples;
        for (size_t k = 0; k < stepSamples; ++k) {
            const float t = static_cast<float>(k) / sampleRate;
            const float u = static_cast<float>(k) / stepSamples;  // 0..1 inside the step
            // Every note starts and ends silent inside its step, so the loop point is clean.
            const float env = std::min(1.0f, t / 0.01f) * std::sin(kPi * u) * std::exp(-3.0f * u);
            float p = arpHz * t;
            p -= std::floor(p);
            float b = bassHz * t;
            b -= std::floor(b);
            const float bassEnv = std::sin(kPi * u);
            out[start + k] = Wave(shape, p) * env * 0.12f + std::sin(2 * kPi * b) * bassEnv * 0.1f;
        }
    }
    return out;
}

}  // namespace engine
