#include "app/ProgramRunner.h"

#include <cstdio>
#include <cstdlib>

#include "engine/AudioDevice.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"

namespace app {

ProgramRunner::ProgramRunner(Options options, std::string argv0)
    : options_(std::move(options)), argv0_(std::move(argv0)) {}

int ProgramRunner::Run() {
    // Sound is heard only in the desktop program (a window needs a display); headless runs
    // record it.
    const bool display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    if (!options_.headless && display) engine::AudioDevice::UseSdl();
    return RunHeadlessBoot();
}

int ProgramRunner::RunHeadlessBoot() {
    engine::Runtime& rt = engine::Runtime::Get();
    engine::SceneManager::Register("Boot", [](engine::Scene&) {});
    if (!rt.LoadSceneImmediate("Boot")) return 1;
    rt.RunFrames(options_.maxFrames.value_or(60));
    return 0;
}

}  // namespace app
