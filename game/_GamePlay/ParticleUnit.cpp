/*
 * Start launches a coroutine that outlasts Timer seconds, then destroys the whole game object.
 */
#include "_GamePlay/ParticleUnit.h"

#include "engine/GameObject.h"

namespace game {

void ParticleUnit::Start() { StartCoroutine(Life()); }

engine::Routine ParticleUnit::Life() {
    co_await engine::WaitForSeconds(Timer);
    engine::GameObject::Destroy(gameObject());
}

}  // namespace game
