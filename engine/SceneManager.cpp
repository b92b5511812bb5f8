/*
 * Forwards scene registration, loading and listener calls to the one Runtime, which holds the
 * state behind them. Runtime::Get makes a runtime when there is none, so even a query here can
 * create it. Builders and listeners are moved on, not copied again.
 */
#include "engine/SceneManager.h"

#include "engine/Runtime.h"

namespace engine {

void SceneManager::Register(const std::string& name, Builder build) {
    Runtime::Get().RegisterScene(name, std::move(build));
}
bool SceneManager::IsRegistered(const std::string& name) { return Runtime::Get().IsSceneRegistered(name); }
bool SceneManager::LoadScene(const std::string& name) { return Runtime::Get().LoadScene(name); }
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    return Runtime::Get().LoadSceneAsync(name);
}
Scene* SceneManager::GetActiveScene() { return Runtime::Get().ActiveScene(); }
int SceneManager::AddActiveSceneChanged(SceneChanged listener) {
    return Runtime::Get().AddActiveSceneChanged(std::move(listener));
}
void SceneManager::RemoveActiveSceneChanged(int id) { Runtime::Get().RemoveActiveSceneChanged(id); }

}  // namespace engine
