/*
 * Runs the whole game in one desktop window: Play opens it, registers the painters, seeds the
 * random numbers, launches the boot scenes and hands control to the window's loop. After a game
 * step that loop calls the finished hook, which passes one StageVisit to LeavesStage. The visit
 * carries the refused-frame count and the leaving flag from step to step, and a true answer sends
 * the player to the map while the window stays open.
 */
#include "app/DesktopGame.h"

#include "_GamePlay/GameScene.h"
#include "_GamePlay/StageSession.h"
#include "_UI/City/BootScenes.h"
#include "_UI/City/StageStart.h"
#include "app/DesktopStage.h"
#include "app/DesktopWindow.h"
#include "app/MapPainter.h"
#include "app/PromoPainter.h"
#include "app/TestAdPainter.h"
#include "app/RewardPainter.h"
#include "app/TitlePainter.h"
#include "app/PiecePainter.h"
#include "app/StageHud.h"
#include "app/StageHudAnchors.h"
#include "_Module/ADManager.h"
#include "engine/AdMediation.h"
#include "engine/TestAdPresenter.h"
#include "engine/TestServicesPresenter.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace app {

bool DesktopGame::LeavesStage(StageVisit& visit) {
    const engine::Scene* scene = engine::SceneManager::GetActiveScene();
    if (!scene || (scene->name() != game::GameScene::kName && scene->name() != game::GameScene::kBonusName)) {
        // Any other scene, or none, clears the visit, so the next stage starts with a zero count
        // and may ask to leave again.
        visit = {};
        return false;
    }
    // A visit answers true once. Without this latch BackToMap would be called again on each step
    // until the scene has changed.
    if (visit.leaving) return false;
    // The stage's own ways out (the pause popup's and the results' buttons) pass the loading
    // screen by themselves; only a refused stage is left from here, after showing why.
    if (game::StageSession::Refusal() && ++visit.refusedFrames > DesktopStage::kRefusalShownFrames)
        return visit.leaving = true;
    game::ADManager* ads = game::ADManager::GetInstance();
    const bool adUp = engine::AdMediation::CurrentShow().has_value() || (ads && ads->isShowingAd);
    if (adUp && engine::Input::BackKeyDown()) engine::AdMediation::CloseShown();
    return false;
}

bool DesktopGame::Play(std::uint32_t seed, std::string* why) {
    DesktopWindow window;
    if (!window.Open("Tile Puzzle", StageHud::kPhoneAspect, why)) return false;
    PiecePainter::RegisterAll();
    MapPainter::Register();
    RewardPainter::Register();
    TitlePainter::Register();
    PromoPainter::Register();
    TestAdPainter::Register();
    engine::Random::InitState(seed);
    StageHudAnchors::Install();
    game::BootScenes::Launch();
    DesktopWindow::Hooks hooks;
    hooks.view = &StageHud::View;
    hooks.overlay = [](engine::Draw2D& d, int w, int h) {
        const engine::Scene* scene = engine::SceneManager::GetActiveScene();
        if (scene && (scene->name() == game::GameScene::kName || scene->name() == game::GameScene::kBonusName))
            StageHud::Draw(d, w, h);
    };
    hooks.overOverlayOrder = StageHud::kOverDisplayOrder;
    engine::TestAdPresenter::Install();
    engine::TestServicesPresenter::Install();
    // Lives outside the hook, which captures it by reference, so the count survives between calls;
    // it must outlast window.Run.
    StageVisit visit;
    hooks.finished = [&visit] {
        if (LeavesStage(visit)) game::StageStart::BackToMap();
        return false;  // the window's close button ends the game
    };
    window.Run(hooks);
    window.Close();
    return true;
}

}  // namespace app
