/*
 * Asks whether to leave, with the bottom banner shown, and offers quitting, more games or closing.
 * Opening requests the banner and closing hides it. The more-games button logs an event, calls the
 * popup manager and then closes by the same path as the close button, while quitting goes straight
 * to the application without closing the popup first.
 */
#include "_UI/Popup/GameExitPopup.h"

#include "_Module/ADManager.h"
#include "_Module/FirebaseManager.h"
#include "_UI/City/LoadManager.h"
#include "_UI/Popup/PopupFrame.h"
#include "_UI/Popup/NativeAdController.h"
#include "_UI/Popup/PopupManager.h"
#include "engine/Application.h"
#include "engine/Templates.h"
#include "engine/ui/UiFactory.h"

namespace game {

using engine::ui::UiFactory;

void GameExitPopup::Register() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& g) {
        PopupFrame f = PopupFrame::Build(g, {860, 700}, "Exit_Title");
        auto* p = g.AddComponent<GameExitPopup>();
        engine::GameObject* panel = f.panel->gameObject();
        UiFactory::Label(panel, "Question", "", {760, 160}, {0, 100}, 42)->SetTerm("Exit_Question");
        auto* exit = UiFactory::MakeButton(panel, "Exit", "Exit", {320, 120}, {-180, -180}, true,
                                           {0.85f, 0.4f, 0.3f, 1});
        auto* more = UiFactory::MakeButton(panel, "MoreGame", "MoreGame", {320, 120}, {180, -180}, true,
                                           {0.3f, 0.55f, 0.85f, 1});
        p->Bind(exit, [p] { p->OnClickGameExit(); }, true);
        p->Bind(more, [p] { p->OnClickMoreGame(); }, true);
        p->Bind(f.closeButton, [p] { p->OffPopupSetting(); }, true);
        // 350 is half the panel's height of 700; a gap of 20 and half the ad's own height then put
        // the ad just below the panel.
        NativeAdController::Build(panel, EUnifiedNativeKind::EXIT, {0, -350 - 20 - NativeAdController::kSize.y / 2});
    });
}

void GameExitPopup::OnPopupSetting() {
    LoadManager::checkIsCanRewardBtn = true;  // the lobby's reward buttons for the rest of the run
    PlayPopupSound();
    if (ADManager* ad = ADManager::GetInstance()) ad->ShowBanner(EBannerKind::BANNER);
}

void GameExitPopup::OffPopupSetting() {
    // Without this a second press during the closing animation would repeat the sound and the
    // banner call.
    if (IsClosing()) return;
    PlayPopupSound();
    EndBannerExit();
    CloseWith("Off");
}

void GameExitPopup::EndBannerExit() {
    if (ADManager* ad = ADManager::GetInstance()) ad->HideBanner(EBannerKind::BANNER);
}

void GameExitPopup::OnClickGameExit() { engine::Application::Quit(); }

void GameExitPopup::OnClickMoreGame() {
    FirebaseManager::FirebaseLogEvent("MoreGame");
    // The popup closes afterwards even when there is no manager to call.
    if (PopupManager* m = PopupManager::GetInstance()) m->OnClickMoreGame();
    OffPopupSetting();
}

}  // namespace game
