#include "app/ProgramRunner.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "_GamePlay/BoardSound.h"
#include "_GamePlay/StageSession.h"
#include "app/AutoTestRun.h"
#include "app/DesktopGame.h"
#include "app/DesktopStage.h"
#include "app/EditorWindow.h"
#include "app/HeadlessStageRun.h"
#include "app/StageScreenshot.h"
#include "engine/Assets.h"
#include "engine/Analytics.h"
#include "engine/Attribution.h"
#include "engine/AudioDevice.h"
#include "engine/GameServices.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/UrlOpener.h"

namespace app {

namespace {
// Sound is heard only in the windows of the desktop program (a window needs a display):
// headless plays, automatic test runs and screenshots keep the recording device, which plays
// nothing. Where it is heard the board's sounds go through the sound manager too.
void UseSpeakers() {
    const bool display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    if (display && engine::AudioDevice::UseSdl()) game::BoardSound::UseSoundManager();
}
}  // namespace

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
    // The preference store, the saved game and the service stand-ins' logs share the
    // player's data folder.
    const std::filesystem::path dataDir = options_.dataDir
                                              ? std::filesystem::path(*options_.dataDir)
                                              : engine::PlayerPrefs::DefaultDir();
    engine::PlayerPrefs::Open(dataDir);
    engine::GameServices::SetDataDir(dataDir);
    engine::Analytics::SetDataDir(dataDir);
    engine::Attribution::SetDataDir(dataDir);
    if (options_.autoTest) return RunAutoTest();
    if (options_.editor) return RunEditor();
    if (options_.headless) return RunHeadlessStage(*options_.stage);  // the parser asks for it
    if (options_.screenshot) return RunScreenshot();
    return RunDesktop();
}

int ProgramRunner::RunHeadlessStage(int stage) {
    const std::uint32_t seed = options_.seed.value_or(1);
    StageRunResult r =
        HeadlessStageRun::Play(stage, seed, options_.maxFrames.value_or(HeadlessStageRun::kDefaultMaxFrames));
    std::printf("%s\n", r.ToJson().c_str());
    std::fflush(stdout);
    return r.result == "clear" || r.result == "fail" ? 0 : 1;
}

int ProgramRunner::RunAutoTest() {
    AutoTestRange range;
    range.first = options_.autoTest->first;
    range.last = options_.autoTest->second;
    range.count = options_.count.value_or(range.count);
    range.seed = options_.seed.value_or(1);
    range.maxFrames = options_.maxFrames.value_or(0);
    return AutoTestRun::Run(range, std::filesystem::current_path(), [](const std::string& line) {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    });
}

int ProgramRunner::RunScreenshot() {
    if (options_.map)
        return StageScreenshot::WriteMap(*options_.screenshot, options_.frames.value_or(120), options_.seed.value_or(1))
                   ? 0
                   : 1;
    return StageScreenshot::Write(*options_.screenshot, options_.stage.value_or(1),
                                  options_.frames.value_or(120), options_.seed.value_or(1))
               ? 0
               : 1;
}

int ProgramRunner::RunEditor() {
    const int stage = options_.stage.value_or(1);
    if (options_.screenshot)
        return EditorWindow::Screenshot(*options_.screenshot, stage, options_.frames.value_or(3)) ? 0 : 1;
    UseSpeakers();
    std::string why;
    if (!EditorWindow::Run(stage, &why)) {
        std::fprintf(stderr, "game: the editor needs a window: %s\n", why.c_str());
        return 1;
    }
    return 0;
}

int ProgramRunner::RunDesktop() {
    engine::UrlOpener::UseDesktopOpener();  // links open in the desktop's browser or mail program
    UseSpeakers();
    std::string why;
    if (!options_.stage) {
        // The whole game: boot, world map, stages.
        if (DesktopGame::Play(options_.seed.value_or(1), &why)) return 0;
        std::fprintf(stderr, "game: %s; playing stage 1 headless instead\n", why.c_str());
        return RunHeadlessStage(1);
    }
    if (!DesktopStage::Play(options_.stage.value_or(1), options_.seed.value_or(1), &why)) {
        std::fprintf(stderr, "game: %s; playing stage %d headless instead\n", why.c_str(),
                     options_.stage.value_or(1));
        return RunHeadlessStage(options_.stage.value_or(1));
    }
    if (const auto refusal = game::StageSession::Refusal()) {
        std::fprintf(stderr, "game: stage %d cannot be opened: %s\n", options_.stage.value_or(1),
                     refusal->c_str());
        return 1;
    }
    return 0;
}

}  // namespace app
