#include "app/DesktopStage.h"

#include "_GamePlay/StageSession.h"
#include "app/DesktopWindow.h"
#include "app/PiecePainter.h"
#include "app/StageHud.h"
#include "engine/Input.h"

namespace app {

bool DesktopStage::Play(int stage, std::uint32_t seed, std::string* why) {
    DesktopWindow window;
    if (!window.Open("Tile Puzzle - stage " + std::to_string(stage), StageHud::kPhoneAspect, why)) return false;
    PiecePainter::RegisterAll();
    game::StageSession::Begin(stage, seed, false);
    DesktopWindow::Hooks hooks;
    hooks.view = &StageHud::View;
    hooks.overlay = &StageHud::Draw;
    // Without the pause popup the back key leaves the stage. A stage that cannot be opened
    // says so for a few seconds and goes back by itself.
    long refusedFrames = 0;
    hooks.finished = [&refusedFrames] {
        if (game::StageSession::Refusal() && ++refusedFrames > kRefusalShownFrames) return true;
        return engine::Input::BackKeyDown();
    };
    window.Run(hooks);
    window.Close();
    return true;
}

}  // namespace app
