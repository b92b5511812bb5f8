#include "app/ProgramRunner.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/Assets.h"
#include "engine/AudioDevice.h"
#include "engine/GameServices.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"

namespace app {

ProgramRunner::ProgramRunner(Options options, std::string argv0)
    : options_(std::move(options)), argv0_(std::move(argv0)) {}

int ProgramRunner::Run() {
    if (options_.assetsDir) {
        std::error_code ec;
        if (!std::filesystem::is_directory(*options_.assetsDir, ec)) {
            std::fprintf(stderr, "game: --assets folder not found: '%s'\n",
                         options_.assetsDir->c_str());
            return 2;
        }
        engine::Assets::SetRoot(*options_.assetsDir);
    }
    // The preference store and the saved game share the player's data folder.
    const std::filesystem::path dataDir = options_.dataDir
                                              ? std::filesystem::path(*options_.dataDir)
                                              : engine::PlayerPrefs::DefaultDir();
    engine::PlayerPrefs::Open(dataDir);
    engine::GameServices::SetDataDir(dataDir);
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
