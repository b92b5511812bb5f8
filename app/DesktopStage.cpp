#include "app/DesktopStage.h"

#include "_GamePlay/StageSession.h"
#include "app/DesktopWindow.h"
#include "app/EffectPainter.h"
#include "app/PiecePainter.h"
#include "app/StageHud.h"
#include "_Module/ADManager.h"
#include "engine/AdMediation.h"
#include "engine/Input.h"
#include "engine/TestAdPresenter.h"
#include "_GamePlay/RecordingStagePopups.h"
#include "_GamePlay/StageManager.h"
#include "_UI/Popup/PopupManager.h"
#include "engine/Runtime.h"

namespace app {

bool DesktopStage::Play(int stage, std::uint32_t seed, std::string* why) {
    DesktopWindow window;
    if (!window.Open("Tile Puzzle - stage " + std::to_string(stage), StageHud::kPhoneAspect, why)) return false;
    PiecePainter::RegisterAll();
    EffectPainter::Register();
    game::StageSession::Begin(stage, seed, false);
    // Advertisements are local test advertisements of a few seconds, drawn as a panel.
    engine::TestAdPresenter::Install();
    DesktopWindow::Hooks hooks;
    hooks.view = &StageHud::View;
    hooks.overlay = &StageHud::Draw;
    // The back key pauses (while an advertisement is up it closes it instead). The pause
    // popup's and the results' way to the map ends the window's stage, after the interstitial
    // rule of that way back; their replay (or next stage) starts that stage. The stage's banner is asked for once it has
    // loaded, as the loading screen would on its fade-out. A stage that cannot be opened says
    // so for a few seconds and goes back by itself.
    long refusedFrames = 0;
    bool bannerAsked = false;
    bool guideOpened = false;
    hooks.finished = [&refusedFrames, &bannerAsked, &guideOpened, seed] {
        if (game::StageSession::Refusal() && ++refusedFrames > kRefusalShownFrames) return true;
        // The mission guide opens over the new board, as the loading screen's uncovering would
        // open it; its closing starts the stage's practice tutorial.
        if (game::PopupManager* popups = game::PopupManager::GetInstance(); popups && !guideOpened) {
            guideOpened = true;
            popups->OnClickMissionGuid();
        }
        game::ADManager* ads = game::ADManager::GetInstance();
        if (ads && !bannerAsked && ads->adBase->IsBannerAdLoaded(game::EBannerKind::BANNER)) {
            bannerAsked = true;
            ads->ShowBanner(game::EBannerKind::BANNER);
        }
        const bool adUp = engine::AdMediation::CurrentShow().has_value() || (ads && ads->isShowingAd);
        if (adUp && engine::Input::BackKeyDown()) engine::AdMediation::CloseShown();
        const auto* recorder = engine::Runtime::Get().FindObjectOfType<game::RecordingStagePopups>();
        if (!recorder || adUp) return false;
        if (recorder->Count("CallLoadingTutorialPop(GameScene") > 0) {
            // The result's next stage has moved the stage number on.
            game::StageSession::Begin(game::StageManager::StageNumber, seed, false);
            bannerAsked = false;
            guideOpened = false;
            return false;
        }
        return recorder->Count("CallLoadingTutorialPop(") > 0;
    };
    window.Run(hooks);
    window.Close();
    return true;
}

}  // namespace app
