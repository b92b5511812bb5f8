#include "engine/Application.h"

#include "engine/Log.h"

namespace engine {

void Application::Quit() {
    Log::Info("Application: quit requested");
    quit_ = true;
}

}  // namespace engine
