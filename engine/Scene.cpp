/*
 * Copies the surviving roots into a fresh vector whose raw pointers don't keep the objects alive.
 */
#include "engine/Scene.h"

#include "engine/GameObject.h"

namespace engine {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    for (const auto& r : roots_)
        if (!r->IsPendingDestroy()) out.push_back(r.get());
    return out;
}

}  // namespace engine
