#pragma once
// Named object templates: a factory per name that builds an object with its components.
// Instantiate names the new object exactly like its template.

#include <functional>
#include <string>
#include <unordered_map>

namespace engine {

class GameObject;

class Templates {
public:
    using Builder = std::function<void(GameObject&)>;
    static void Register(const std::string& name, Builder build);
    static bool Has(const std::string& name);
    static void Unregister(const std::string& name);
    // A new active object built from the template, or null for an unknown name.
    static GameObject* Instantiate(const std::string& name, GameObject* parent = nullptr);

private:
    static std::unordered_map<std::string, Builder>& Registry();
};

}  // namespace engine
