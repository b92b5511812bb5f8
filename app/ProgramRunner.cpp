/*
 * Carries out a run without a window and turns its outcome into a process exit status. Run first
 * calls Prepare, which sets up the folders, and stops if that fails; then the automatic test takes
 * precedence over a single stage. Code that calls RunHeadlessStage directly has to call Prepare
 * itself first.
 */
#include "app/ProgramRunner.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "app/AutoTestRun.h"
#include "app/HeadlessStageRun.h"
#include "engine/Assets.h"
#include "engine/Analytics.h"
#include "engine/Attribution.h"
#include "engine/GameServices.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"

namespace app {

ProgramRunner::ProgramRunner(Options options, std::string argv0)
    : options_(std::move(options)), argv0_(std::move(argv0)) {}

int ProgramRunner::Run() {
    if (const int status = Prepare()) return status;
    if (options_.autoTest) return RunAutoTest();
    return RunHeadlessStage(options_.stage.value_or(1));  // the parser asks for it
}

int ProgramRunner::Prepare() {
    if (options_.assetsDir) {
        std::error_code ec;
        // Checked before any store is opened, so a bad folder leaves the player's data untouched.
        // The error_code overload reports failures as false instead of throwing.
        if (!std::filesystem::is_directory(*options_.assetsDir, ec)) {
            std::fprintf(stderr, "game: --assets folder not found: '%s'\n",
                         options_.assetsDir->c_str());
            return 2;
        }
        engine::Assets::SetRoot(*options_.assetsDir);
    }
    // The preference store, the saved game and the service stand-ins' logs share the
    // player's data folder.
    const std::filesystem::path dataDir = options_.dataDir
                                              ? std::filesystem::path(*options_.dataDir)
                                              : engine::PlayerPrefs::DefaultDir();
    engine::PlayerPrefs::Open(dataDir);
    engine::GameServices::SetDataDir(dataDir);
    engine::Analytics::SetDataDir(dataDir);
    engine::Attribution::SetDataDir(dataDir);
    return 0;
}

int ProgramRunner::RunHeadlessStage(int stage) {
    const std::uint32_t seed = options_.seed.value_or(1);
    StageRunResult r =
        HeadlessStageRun::Play(stage, seed, options_.maxFrames.value_or(HeadlessStageRun::kDefaultMaxFrames));
    std::printf("%s\n", r.ToJson().c_str());
    std::fflush(stdout);
    // A lost stage still counts as a completed run and gives 0; any other result gives 1.
    return r.result == "clear" || r.result == "fail" ? 0 : 1;
}

int ProgramRunner::RunAutoTest() {
    AutoTestRange range;
    range.first = options_.autoTest->first;
    range.last = options_.autoTest->second;
    // Without the option, the count keeps the default that AutoTestRange gives it.
    range.count = options_.count.value_or(range.count);
    range.seed = options_.seed.value_or(1);
    range.maxFrames = options_.maxFrames.value_or(0);
    return AutoTestRun::Run(range, std::filesystem::current_path(), [](const std::string& line) {
        std::printf("%s\n", line.c_str());
        // Flushed line by line so that progress shows at once even when the output goes to a pipe
        // or file.
        std::fflush(stdout);
    });
}

}  // namespace app
