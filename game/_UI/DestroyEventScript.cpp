/*
 * Destroys the owning object, either by direct call or on the exact event name "Destroy"; other
 * events are ignored.
 */
#include "_UI/DestroyEventScript.h"

#include "engine/GameObject.h"

namespace game {

void DestroyEventScript::Destroy() { engine::GameObject::Destroy(gameObject()); }

void DestroyEventScript::OnEvent(const std::string& event, const std::string&) {
    if (event == "Destroy") Destroy();
}

}  // namespace game
