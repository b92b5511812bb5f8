/*
 * Runs the game without a window for a set number of frames and saves the last state as a PNG.
 * Write starts a stage and WriteMap boots to the world map; both fix the screen size, register
 * painters and pass on a seed before anything loads, then hand over to Save. Failures are reported
 * on stderr and returned as false.
 */
#include "app/StageScreenshot.h"

#include <cstdio>

#include "_GamePlay/StageSession.h"
#include "app/EffectPainter.h"
#include "app/DesktopUi.h"
#include "app/MapPainter.h"
#include "app/PiecePainter.h"
#include "app/PromoPainter.h"
#include "app/TestAdPainter.h"
#include "app/RewardPainter.h"
#include "app/TitlePainter.h"
#include "app/StageHud.h"
#include "app/StageHudAnchors.h"
#include "_UI/City/BootScenes.h"
#include "_UI/City/MainScene.h"
#include "_UI/Popup/LoadingImageManager.h"
#include "engine/OffscreenCanvas.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"

namespace app {

namespace {

// Paints in window order: clear, then the stage if asked for, then the desktop UI on top. The map
// needs no stage pass, so WriteMap passes false.
bool Save(const std::string& file, bool stage) {
    engine::OffscreenCanvas canvas(StageScreenshot::kWidth, StageScreenshot::kHeight);
    if (!canvas.ok()) {
        std::fprintf(stderr, "game: cannot draw offscreen\n");
        return false;
    }
    canvas.draw().Clear({0.08f, 0.1f, 0.16f, 1});
    if (stage) StageHud::DrawStage(canvas.draw(), StageScreenshot::kWidth, StageScreenshot::kHeight);
    DesktopUi::Draw(canvas.draw(), StageScreenshot::kWidth, StageScreenshot::kHeight);
    std::string error;
    if (!canvas.SavePng(file, &error)) {
        std::fprintf(stderr, "game: screenshot not written: %s\n", error.c_str());
        return false;
    }
    return true;
}

}  // namespace

bool StageScreenshot::WriteMap(const std::string& file, long frames, std::uint32_t seed, bool firstArrival) {
    engine::Screen::SetSize(kWidth, kHeight);
    PiecePainter::RegisterAll();
    MapPainter::Register();
    RewardPainter::Register();
    TitlePainter::Register();
    PromoPainter::Register();
    TestAdPainter::Register();
    // Seeded before the boot, so random draws made during it follow from the seed too.
    engine::Random::InitState(seed);
    game::BootScenes::Launch();
    auto onMap = [] {
        const engine::Scene* s = engine::SceneManager::GetActiveScene();
        return s && s->name() == game::MainScene::kName;
    };
    // The limit of 2000 ends the wait if the map never becomes the active scene, instead of
    // looping forever.
    if (!engine::Runtime::Get().RunUntil(onMap, 2000)) {
        std::fprintf(stderr, "game: the world map did not come up\n");
        return false;
    }
    if (!firstArrival) {
        // Cleared before the reload, so the map scene that comes up next already sees the flag as
        // false.
        game::LoadingImageManager::_isGameStart = false;  // as when back from a stage
        engine::SceneManager::LoadScene(game::MainScene::kName);
    }
    engine::Runtime::Get().RunFrames(frames);
    return Save(file, false);
}

bool StageScreenshot::Write(const std::string& file, int stage, long frames, std::uint32_t seed) {
    engine::Screen::SetSize(kWidth, kHeight);  // the camera fits itself to this screen
    PiecePainter::RegisterAll();
    EffectPainter::Register();
    // Installed before the stage begins, so the scene change it causes already finds the hook.
    StageHudAnchors::Install();
    game::StageSession::Begin(stage, seed, false);  // the board as a player finds it
    engine::Runtime::Get().RunFrames(frames);
    return Save(file, true);
}

}  // namespace app
