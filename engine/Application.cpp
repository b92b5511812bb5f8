/*
 * Records a quit request and tells components when the program moves to or from the background.
 */
#include "engine/Application.h"

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace engine {

void Application::Quit() {
    Log::Info("Application: quit requested");
    quit_ = true;
}

void Application::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    Log::Info("Application: {}", paused ? "to the background" : "back from the background");
    // Handles are gathered before any callback runs, and each is checked again before its call, so
    // a component destroyed or disabled meanwhile is skipped.
    std::vector<Handle<Component>> told;
    Runtime::Get().ForEachLiveObject([&](GameObject& g) {
        if (!g.activeInHierarchy()) return;
        for (const auto& c : g.components()) told.emplace_back(c.get());
    });
    for (const Handle<Component>& h : told)
        if (Component* c = h.get(); c && c->isActiveAndEnabled()) c->OnApplicationPause(paused);
}

}  // namespace engine
