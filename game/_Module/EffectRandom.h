#pragma once
// The random source of the presentation (shake offsets, coin wobble, idle picks). It is kept
// apart from the run's seeded source so that what is drawn never changes what is played: a
// stage plays the same for a seed whether or not its effects run.

#include <cstdint>

#include "engine/Random.h"

namespace game {

class EffectRandom {
public:
    static engine::SeededRandom& Source();
    static void Reset(std::uint32_t seed = 5489u);
};

}  // namespace game
