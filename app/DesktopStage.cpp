#include "app/DesktopStage.h"

#include "_GamePlay/StageSession.h"
#include "app/DesktopWindow.h"
#include "app/PiecePainter.h"
#include "app/StageHud.h"
#include "_Module/ADManager.h"
#include "engine/AdMediation.h"
#include "engine/Input.h"
#include "engine/TestAdPresenter.h"

namespace app {

bool DesktopStage::Play(int stage, std::uint32_t seed, std::string* why) {
    DesktopWindow window;
    if (!window.Open("Tile Puzzle - stage " + std::to_string(stage), StageHud::kPhoneAspect, why)) return false;
    PiecePainter::RegisterAll();
    game::StageSession::Begin(stage, seed, false);
    // Advertisements are local test advertisements of a few seconds, drawn as a panel.
    engine::TestAdPresenter::Install();
    DesktopWindow::Hooks hooks;
    hooks.view = &StageHud::View;
    hooks.overlay = &StageHud::Draw;
    // Without the pause popup the back key leaves the stage, through the interstitial rule of
    // the pause popup's way back (stages from 15 on); while an advertisement is up the back key
    // closes it instead. The stage's banner is asked for once it has loaded, as the loading
    // screen would on its fade-out. A stage that cannot be opened says so for a few seconds
    // and goes back by itself.
    long refusedFrames = 0;
    bool bannerAsked = false;
    bool leaving = false;
    hooks.finished = [&refusedFrames, &bannerAsked, &leaving] {
        if (game::StageSession::Refusal() && ++refusedFrames > kRefusalShownFrames) return true;
        game::ADManager* ads = game::ADManager::GetInstance();
        if (ads && !bannerAsked && ads->adBase->IsBannerAdLoaded(game::EBannerKind::BANNER)) {
            bannerAsked = true;
            ads->ShowBanner(game::EBannerKind::BANNER);
        }
        const bool adUp = engine::AdMediation::CurrentShow().has_value() || (ads && ads->isShowingAd);
        if (engine::Input::BackKeyDown()) {
            if (adUp) {
                engine::AdMediation::CloseShown();
            } else if (!leaving) {
                leaving = true;
                if (ads) ads->ShowCycleInterstitial();
                return !ads || !ads->isShowingAd;
            }
        }
        return leaving && !adUp;
    };
    window.Run(hooks);
    window.Close();
    return true;
}

}  // namespace app
