/*
 * One generator, built at first use; Reset assigns over it, so references from Source stay valid.
 */
#include "_Module/EffectRandom.h"

namespace game {

engine::SeededRandom& EffectRandom::Source() {
    static engine::SeededRandom source;
    return source;
}

void EffectRandom::Reset(std::uint32_t seed) { Source() = engine::SeededRandom(seed); }

}  // namespace game
