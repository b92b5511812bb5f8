/*
 * Builds the bonus stage's pause dialog and handles its two ways out. Opening sets
 * isBonusStageStop on the StageManager; resume, the close button and the back key share
 * OffPopupSetting, which clears it. Leaving asks the stage's GameUI for the loading screen and
 * starts a routine that puts the paused state back if this scene survives.
 */
#include "_UI/Popup/BonusPausePopup.h"

#include "_GamePlay/GameUI.h"
#include "_GamePlay/StageManager.h"
#include "_UI/Popup/PopupFrame.h"
#include "_UI/Popup/PopupManager.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/ui/UiFactory.h"

namespace game {

using engine::ui::UiFactory;

void BonusPausePopup::Register() {
    engine::Templates::Register("Popup_BonusGamePause", [](engine::GameObject& g) {
        PopupFrame f = PopupFrame::Build(g, {860, 700}, "Pause");
        auto* p = g.AddComponent<BonusPausePopup>();
        engine::GameObject* panel = f.panel->gameObject();
        auto* resume = UiFactory::MakeButton(panel, "Resume", "Resume", {520, 120}, {0, 60}, true);
        auto* leave = UiFactory::MakeButton(panel, "Map", "Map", {520, 120}, {0, -110}, true,
                                            {0.3f, 0.55f, 0.85f, 1});
        p->Bind(resume, [p] { p->OffPopupSetting(); });
        p->Bind(f.closeButton, [p] { p->OffPopupSetting(); });
        p->Bind(leave, [p] { p->OnClickGoMain(); });  // one leave at a time: OnClickGoMain's own guard
    });
}

void BonusPausePopup::OnPopupSetting() {
    if (StageManager* stage = StageManager::GetInstance()) {
        stage->isBonusStageStop = true;
        stage->SetHandStatusExternal(false);  // the tutorial's hand waits under the pause
    }
    if (engine::Animator* a = gameObject()->GetComponent<engine::Animator>()) a->SetTrigger("Pause");
    OpenCommon();
    // Timed from the opening, so OffPopupSetting ignores a resume, close or back press that comes
    // too early.
    guard_.Start(*this);
}

void BonusPausePopup::OffPopupSetting() {
    if (!guard_.passed() || IsClosing()) return;
    // Reverses both stage settings made in OnPopupSetting; a call refused above has touched
    // neither.
    if (StageManager* stage = StageManager::GetInstance()) {
        stage->isBonusStageStop = false;
        stage->SetHandStatusExternal(true);
    }
    CloseCommon();
    PlayPopupSound();
    CloseWith("Off");
}

void BonusPausePopup::OnClickGoMain() {
    if (leaving_) return;
    const PopupManager* manager = PopupManager::GetInstance();
    if (manager && manager->IsChangingScene()) return;  // the change under way goes first
    // Set before the loading call, so a second press stops at the first check. UndoIfRefused
    // clears it.
    leaving_ = true;
    StageManager::IsFeverOn = false;  // the next scene is not a bonus stage
    if (StageManager* stage = StageManager::GetInstance())
        if (GameUI* ui = stage->gameUI.get()) ui->CallLoadingTutorialPop(kLeaveScene, kMapPicture);
    StartCoroutine(UndoIfRefused());
}

engine::Routine BonusPausePopup::UndoIfRefused() {
    // A change that goes through unloads this popup with its scene, and this routine with it.
    do {
        // Waits before the first test, which gives the loading screen a frame to begin its change.
        // A popup manager that is gone also ends the loop.
        co_await engine::NextFrame();
    } while (PopupManager::GetInstance() && PopupManager::GetInstance()->IsChangingScene());
    // Clearing this lets a later press try to leave again.
    leaving_ = false;
    StageManager::IsFeverOn = true;
    if (StageManager* stage = StageManager::GetInstance()) stage->isBonusStageStop = true;  // still paused
    engine::Log::Warn("Bonus stage: could not leave for '{}'; the stage stays paused", kLeaveScene);
}

}  // namespace game
