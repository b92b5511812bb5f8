/*
 * Adds a zero key and four random keys to the rotation curve, then lets the coroutine run on until
 * 0.6 s of frame time has passed.
 */
#include "_UI/CoinMoveController.h"

#include "_Module/EffectRandom.h"
#include "engine/Time.h"

namespace game {

void CoinMoveController::StartCurved() { StartCoroutine(Curved()); }

engine::Routine CoinMoveController::Curved() {
    _curve_rotation.AddKey({0, 0});
    for (float t : {0.15f, 0.3f, 0.45f, kLastKey})
        _curve_rotation.AddKey({t, static_cast<float>(EffectRandom::Source().Range(-25, 25))});
    float elapsed = 0;
    while (elapsed < kLastKey) {
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
}

}  // namespace game
