#include "app/ProgramRunner.h"

#include <cstdio>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"

namespace app {

ProgramRunner::ProgramRunner(Options options, std::string argv0)
    : options_(std::move(options)), argv0_(std::move(argv0)) {}

int ProgramRunner::Run() { return RunHeadlessBoot(); }

int ProgramRunner::RunHeadlessBoot() {
    engine::Runtime& rt = engine::Runtime::Get();
    engine::SceneManager::Register("Boot", [](engine::Scene&) {});
    if (!rt.LoadSceneImmediate("Boot")) return 1;
    rt.RunFrames(options_.maxFrames.value_or(60));
    return 0;
}

}  // namespace app
