#include "app/DesktopStage.h"

#include "_GamePlay/StageSession.h"
#include "app/DesktopWindow.h"
#include "app/PiecePainter.h"
#include "app/StageHud.h"
#include "_GamePlay/RecordingStagePopups.h"
#include "engine/Runtime.h"

namespace app {

bool DesktopStage::Play(int stage, std::uint32_t seed, std::string* why) {
    DesktopWindow window;
    if (!window.Open("Tile Puzzle - stage " + std::to_string(stage), StageHud::kPhoneAspect, why)) return false;
    PiecePainter::RegisterAll();
    game::StageSession::Begin(stage, seed, false);
    DesktopWindow::Hooks hooks;
    hooks.view = &StageHud::View;
    hooks.overlay = &StageHud::Draw;
    // The back key pauses; the pause popup's way to the map ends the window's stage and its
    // replay starts the stage again. A stage that cannot be opened says so for a few seconds
    // and goes back by itself.
    long refusedFrames = 0;
    hooks.finished = [&refusedFrames, stage, seed] {
        if (game::StageSession::Refusal() && ++refusedFrames > kRefusalShownFrames) return true;
        const auto* recorder = engine::Runtime::Get().FindObjectOfType<game::RecordingStagePopups>();
        if (!recorder) return false;
        if (recorder->Count("CallLoadingTutorialPop(GameScene") > 0) {
            game::StageSession::Begin(stage, seed, false);
            return false;
        }
        return recorder->Count("CallLoadingTutorialPop(") > 0;
    };
    window.Run(hooks);
    window.Close();
    return true;
}

}  // namespace app
