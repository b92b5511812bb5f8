#include "app/DesktopStage.h"

#include "_GamePlay/StageSession.h"
#include "_UI/Popup/PopupLoadingTutorial.h"
#include "_UI/Popup/PopupManager.h"
#include "app/DesktopWindow.h"
#include "app/EffectPainter.h"
#include "app/PiecePainter.h"
#include "app/PromoPainter.h"
#include "app/TestAdPainter.h"
#include "app/StageHud.h"
#include "app/StageHudAnchors.h"
#include "_Module/ADManager.h"
#include "engine/AdMediation.h"
#include "engine/Input.h"
#include "engine/TestAdPresenter.h"

namespace app {

bool DesktopStage::LeavesForTheMap() {
    const game::PopupManager* m = game::PopupManager::GetInstance();
    if (!m) return false;
    for (game::PopupSetting* p : m->Popups())
        if (auto* cover = dynamic_cast<game::PopupLoadingTutorial*>(p))
            if (!cover->targetScene().empty() && cover->targetScene() != game::PopupManager::kGameScene) return true;
    return false;
}

bool DesktopStage::Play(int stage, std::uint32_t seed, std::string* why) {
    DesktopWindow window;
    if (!window.Open("Tile Puzzle - stage " + std::to_string(stage), StageHud::kPhoneAspect, why)) return false;
    PiecePainter::RegisterAll();
    EffectPainter::Register();
    PromoPainter::Register();  // the native-advertisement slots of the results
    TestAdPainter::Register();
    StageHudAnchors::Install();
    game::StageSession::Begin(stage, seed, false);
    // Advertisements are local test advertisements of a few seconds, drawn as a panel.
    engine::TestAdPresenter::Install();
    DesktopWindow::Hooks hooks;
    hooks.view = &StageHud::View;
    hooks.overlay = &StageHud::Draw;
    hooks.overOverlayOrder = StageHud::kOverDisplayOrder;
    // The back key pauses (while an advertisement is up it closes it instead). The results'
    // and the pause popup's replay and next stage pass the loading screen into the stage they
    // name; their way to the map ends this window (it has no map). This first stage is entered
    // without the loading screen, so its mission guide and banner are asked for here, as the
    // uncovering does for the stages after it. A stage that cannot be opened says so for a few
    // seconds and goes back by itself.
    long refusedFrames = 0;
    bool bannerAsked = false;
    bool guideOpened = false;
    bool leaving = false;  // kept: the cover for a scene this window lacks soon gives up
    hooks.finished = [&refusedFrames, &bannerAsked, &guideOpened, &leaving] {
        if (game::StageSession::Refusal() && ++refusedFrames > kRefusalShownFrames) return true;
        // The mission guide opens over this first board, as the loading screen's uncovering
        // opens it over the stages after it; its closing starts the stage's practice tutorial.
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
        leaving = leaving || LeavesForTheMap();
        return leaving && !adUp;
    };
    window.Run(hooks);
    window.Close();
    return true;
}

}  // namespace app
