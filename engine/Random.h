#pragma once
// Random numbers. `Random` is the one seeded source of a run; `SeededRandom` is a separate
// generator with its own seed (used where a fresh generator is seeded on purpose).
// The mapping to ranges is our own, so results are the same on every standard library.

#include <cstdint>
#include <random>

namespace engine {

class SeededRandom {
public:
    explicit SeededRandom(std::uint32_t seed = 5489u) : gen_(seed) {}
    // [minInclusive, maxExclusive); answers minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // [min, max], both ends included.
    float Range(float min, float max);
    float Value();  // [0, 1]
    std::uint32_t NextU32() { return static_cast<std::uint32_t>(gen_()); }

private:
    std::mt19937 gen_;
};

class Random {
public:
    static void InitState(std::uint32_t seed);
    static std::uint32_t Seed();
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float min, float max);
    static float value();
    static SeededRandom& Source();
};

}  // namespace engine
