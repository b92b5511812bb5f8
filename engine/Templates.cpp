/*
 * Keeps one builder per name in a shared map, and makes objects by running the matching builder
 * inside a construction bracket.
 */
#include "engine/Templates.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace engine {

std::unordered_map<std::string, Templates::Builder>& Templates::Registry() {
    static std::unordered_map<std::string, Builder> registry;
    return registry;
}

void Templates::Register(const std::string& name, Builder build) {
    // Registering a name again replaces its earlier builder.
    Registry()[name] = std::move(build);
}

bool Templates::Has(const std::string& name) { return Registry().count(name) > 0; }

void Templates::Unregister(const std::string& name) { Registry().erase(name); }

GameObject* Templates::Instantiate(const std::string& name, GameObject* parent) {
    auto it = Registry().find(name);
    // Leaves before construction begins, so begin and end stay paired.
    if (it == Registry().end()) return nullptr;
    Runtime& rt = Runtime::Get();
    rt.BeginConstruction();
    GameObject* g = GameObject::Create(name, parent);
    // The builder and the wake-up run other code, so the result is read back through this handle
    // rather than from g.
    Handle<GameObject> h(g);
    it->second(*g);
    rt.WakeHierarchy(g);  // deferred until construction ends
    rt.EndConstruction();
    return h.get();
}

}  // namespace engine
