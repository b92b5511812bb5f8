/*
 * Runs the stage-clear ceremony in order: opening sets the manager's flags and plays the sounds,
 * Announce waits out the delay, and StartCeremony switches the turn logic and asks for the clear
 * bombs. From then on one touch asks the stage to skip them. Boolean flags let Announce,
 * StartCeremony and the skip each take effect once.
 */
#include "_UI/Popup/CongratulationClearPopup.h"

#include "_GamePlay/LogicStates/WaitUserInputLogic.h"
#include "_GamePlay/StageManager.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "_GamePlay/_Manager/LogicManager.h"
#include "_Module/SoundManager.h"
#include "_UI/Popup/PopupManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace game {

using engine::ui::UiFactory;

void CongratulationClearPopup::Register(const std::string& templateName) {
    engine::Templates::Register(templateName, [](engine::GameObject& g) {
        // The whole screen takes the touch that skips; the board shows through.
        engine::ui::Image* screen = UiFactory::Blocker(&g, "SkipScreen", {0, 0, 0, 0.25f});
        auto* skip = screen->gameObject()->AddComponent<engine::ui::Button>();
        engine::GameObject* banner = UiFactory::Panel(&g, "Banner", {900, 260}, {0, 200},
                                                      {1.0f, 0.84f, 0.3f, 1})->gameObject();
        UiFactory::Label(banner, "Title", "", {860, 150}, {0, 30}, 96)->SetTerm("StageClear");
        engine::ui::Text* hint = UiFactory::Label(banner, "SkipHint", "", {860, 60}, {0, -80}, 40);
        hint->SetTerm("TouchToSkip");
        // Hidden until StartCeremony, because a touch before that is ignored.
        hint->gameObject()->SetActive(false);
        auto* p = g.AddComponent<CongratulationClearPopup>();
        p->Bind(skip, [p] { p->TouchSkipScreen(); });
    });
}

void CongratulationClearPopup::OnPopupSetting() {
    if (PopupManager* m = PopupManager::GetInstance()) {
        m->SetNotchHighlight(true);
        m->IsStageClear = true;
    }
    OnSfxFirePlay();
    OnBraboPlay();
}

void CongratulationClearPopup::Announce() {
    if (announcing_) return;
    announcing_ = true;
    // Through the handle the delayed call does nothing if the popup was destroyed during the wait.
    engine::Handle<CongratulationClearPopup> self(this);
    Invoke(
        [self] {
            if (auto* p = self.get()) p->StartCeremony();
        },
        announceSeconds);
}

void CongratulationClearPopup::OffPopupSetting() {
    if (IsClosing()) return;
    // Undoes the notch highlight set on opening; IsStageClear stays set.
    if (PopupManager* m = PopupManager::GetInstance()) m->SetNotchHighlight(false);
    CloseWith("End");
}

void CongratulationClearPopup::OnSfxFirePlay() {
    if (SoundManager* s = SoundManager::GetInstance()) s->Play(s->ClearFirework);
}

void CongratulationClearPopup::OnBraboPlay() {
    if (SoundManager* s = SoundManager::GetInstance()) {
        s->Play(s->ClearBravo);
        s->Play(s->ClearStar);
    }
}

void CongratulationClearPopup::StartCeremony() {
    // The popup can be closed while the announcing delay still runs; the IsClosing test keeps the
    // late callback from starting the bombs then.
    if (ceremonyStarted_ || IsClosing()) return;
    ceremonyStarted_ = true;
    isSkipAble = true;
    // The names must match those given in Register; without them no hint shows, but the ceremony
    // goes on.
    if (engine::GameObject* banner = gameObject()->FindChild("Banner"))
        if (engine::GameObject* hint = banner->FindChild("SkipHint")) hint->SetActive(true);
    if (StageManager* stage = StageManager::GetInstance()) stage->SetSkipText(true);
    if (LogicManager* logic = LogicManager::GetInstance())
        logic->ChangeLogicState(std::make_shared<LogicStates::WaitUserInputLogic>());
    if (BlockManager* blocks = BlockManager::GetInstance()) blocks->ShowClearBomb();
}

void CongratulationClearPopup::TouchSkipScreen() {
    // A touch in the announcing part is dropped, not remembered, so the player has to touch again
    // after StartCeremony.
    if (!isSkipAble || isSkipButtonTouch) return;
    isSkipButtonTouch = true;
    if (StageManager* stage = StageManager::GetInstance()) stage->SkipClearBomb();
}

}  // namespace game
