/*
 * Maps raw 32-bit draws to integer and float ranges, and keeps one global generator that the
 * static calls share. Each such call advances that shared state, so the order of calls decides the
 * results.
 */
#include "engine/Random.h"

namespace engine {

int SeededRandom::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened to 64 bits first, as the span from INT_MIN to INT_MAX overflows int.
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Scales by multiplying: for Range(10, 16) a draw of 0x80000000 gives r = 3, so 13.
    const std::uint64_t r = (static_cast<std::uint64_t>(NextU32()) * span) >> 32;
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(r));
}

float SeededRandom::Value() { return static_cast<float>(NextU32() / 4294967295.0); }

float SeededRandom::Range(float min, float max) {
    const double u = NextU32() / 4294967295.0;
    return static_cast<float>(min + (static_cast<double>(max) - min) * u);
}

namespace {
std::uint32_t g_seed = 1;
SeededRandom g_source(1);
}  // namespace

void Random::InitState(std::uint32_t seed) {
    g_seed = seed;
    g_source = SeededRandom(seed);
}
std::uint32_t Random::Seed() { return g_seed; }
int Random::Range(int minInclusive, int maxExclusive) {
    return g_source.Range(minInclusive, maxExclusive);
}
float Random::Range(float min, float max) { return g_source.Range(min, max); }
float Random::value() { return g_source.Value(); }
SeededRandom& Random::Source() { return g_source; }

}  // namespace engine
