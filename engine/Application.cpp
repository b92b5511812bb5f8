#include "engine/Application.h"

#include "engine/Log.h"

namespace engine {

namespace {
struct State {
    std::string version = "1.0.0";
    bool quit = false;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

const std::string& Application::version() { return S().version; }
void Application::SetVersion(std::string version) { S().version = std::move(version); }

void Application::Quit() {
    Log::Info("Application: quit requested");
    S().quit = true;
}

bool Application::QuitRequested() { return S().quit; }
void Application::Reset() { S() = State{}; }

}  // namespace engine
