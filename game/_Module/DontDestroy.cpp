/*
 * Start hands the owning object, not just this component, to the engine.
 */
#include "_Module/DontDestroy.h"

#include "engine/GameObject.h"

namespace game {

void DontDestroy::Start() { engine::GameObject::DontDestroyOnLoad(gameObject()); }

}  // namespace game
