#include "app/DesktopGame.h"

#include "_GamePlay/GameScene.h"
#include "_GamePlay/StageSession.h"
#include "_UI/City/BootScenes.h"
#include "_UI/City/StageStart.h"
#include "app/DesktopStage.h"
#include "app/DesktopWindow.h"
#include "app/MapPainter.h"
#include "app/PiecePainter.h"
#include "app/StageHud.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace app {

bool DesktopGame::LeavesStage(long& refusedFrames) {
    const engine::Scene* scene = engine::SceneManager::GetActiveScene();
    if (!scene || scene->name() != game::GameScene::kName) {
        refusedFrames = 0;
        return false;
    }
    if (game::StageSession::Refusal() && ++refusedFrames > DesktopStage::kRefusalShownFrames) return true;
    return engine::Input::BackKeyDown();
}

bool DesktopGame::Play(std::uint32_t seed, std::string* why) {
    DesktopWindow window;
    if (!window.Open("Tile Puzzle", StageHud::kPhoneAspect, why)) return false;
    PiecePainter::RegisterAll();
    MapPainter::Register();
    engine::Random::InitState(seed);
    StageHud::leaveHint = "Esc: back to the map";
    game::BootScenes::Launch();
    DesktopWindow::Hooks hooks;
    hooks.view = &StageHud::View;
    hooks.overlay = [](engine::Draw2D& d, int w, int h) {
        const engine::Scene* scene = engine::SceneManager::GetActiveScene();
        if (scene && scene->name() == game::GameScene::kName) StageHud::Draw(d, w, h);
    };
    long refusedFrames = 0;
    hooks.finished = [&refusedFrames] {
        if (LeavesStage(refusedFrames)) {
            refusedFrames = 0;
            game::StageStart::BackToMap();
        }
        return false;  // the window's close button ends the game
    };
    window.Run(hooks);
    window.Close();
    return true;
}

}  // namespace app
