#pragma once
// Scenes by name. Scenes are built in code: each name has a builder that creates the
// scene's objects. A plain load switches at the start of the next frame; a background load
// reports progress and, while activation is held, stops at 0.9.

#include <functional>
#include <memory>
#include <string>

#include "engine/AsyncOperation.h"

namespace engine {

class Scene;

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    static void Register(const std::string& name, Builder build);
    static bool IsRegistered(const std::string& name);
    // A second change while one is under way is refused (false / null, logged).
    static bool LoadScene(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static Scene* GetActiveScene();

    // Told the name of every scene that becomes active, once its objects are built. Answers an
    // id for removal; a runtime reset drops every listener.
    using SceneChanged = std::function<void(const std::string& name)>;
    static int AddActiveSceneChanged(SceneChanged listener);
    static void RemoveActiveSceneChanged(int id);
};

}  // namespace engine
