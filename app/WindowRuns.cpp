#include "app/WindowRuns.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "_GamePlay/BoardSound.h"
#include "_GamePlay/StageSession.h"
#include "app/DesktopGame.h"
#include "app/DesktopStage.h"
#include "app/EditorWindow.h"
#include "app/ProgramRunner.h"
#include "app/StageScreenshot.h"
#include "engine/AudioDevice.h"
#include "engine/UrlOpener.h"

namespace app {

namespace {

// Sound is heard only in the windows (a window needs a display): screenshots, and the
// headless plays a window falls back to, keep the recording device, which plays nothing.
// Where it is heard the board's sounds go through the sound manager too.
void UseSpeakers() {
    const bool display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    if (display && engine::AudioDevice::UseSdl()) game::BoardSound::UseSoundManager();
}

int RunScreenshot(const Options& o) {
    if (o.map)
        return StageScreenshot::WriteMap(*o.screenshot, o.frames.value_or(120), o.seed.value_or(1), o.intro) ? 0 : 1;
    return StageScreenshot::Write(*o.screenshot, o.stage.value_or(1), o.frames.value_or(120),
                                  o.seed.value_or(1))
               ? 0
               : 1;
}

int RunEditor(const Options& o) {
    const int stage = o.stage.value_or(1);
    if (o.screenshot) return EditorWindow::Screenshot(*o.screenshot, stage, o.frames.value_or(3)) ? 0 : 1;
    UseSpeakers();
    std::string why;
    if (!EditorWindow::Run(stage, &why)) {
        std::fprintf(stderr, "game: the editor needs a window: %s\n", why.c_str());
        return 1;
    }
    return 0;
}

int RunDesktop(ProgramRunner& runner) {
    const Options& o = runner.options();
    engine::UrlOpener::UseDesktopOpener();  // links open in the desktop's browser or mail program
    UseSpeakers();
    std::string why;
    if (!o.stage) {
        // The whole game: boot, world map, stages.
        if (DesktopGame::Play(o.seed.value_or(1), &why)) return 0;
        std::fprintf(stderr, "game: %s; playing stage 1 headless instead\n", why.c_str());
        return runner.RunHeadlessStage(1);
    }
    if (!DesktopStage::Play(*o.stage, o.seed.value_or(1), &why)) {
        std::fprintf(stderr, "game: %s; playing stage %d headless instead\n", why.c_str(), *o.stage);
        return runner.RunHeadlessStage(*o.stage);
    }
    if (const auto refusal = game::StageSession::Refusal()) {
        std::fprintf(stderr, "game: stage %d cannot be opened: %s\n", *o.stage, refusal->c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int WindowRuns::Run(const Options& options, int argc, char** argv) {
    ProgramRunner runner(options, argc > 0 ? argv[0] : "game");
    if (const int status = runner.Prepare()) return status;
    if (options.editor) return RunEditor(options);
    if (options.screenshot) return RunScreenshot(options);
    return RunDesktop(runner);
}

}  // namespace app
