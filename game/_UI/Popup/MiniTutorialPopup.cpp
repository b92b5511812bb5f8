/*
 * Builds a tutorial page and connects it to the controller that plays its animation.
 * OnPopupSetting locks the board through OpenCommon and OffPopupSetting pairs it with CloseCommon;
 * in between, OnTutorial selects the page and starts the controller's coroutine.
 */
#include "_UI/Popup/MiniTutorialPopup.h"

#include "_GamePlay/_GameBlock/_Editor/EditorAutoModeControll.h"
#include "_UI/Popup/AnimationLightning.h"
#include "_UI/Popup/PopupFrame.h"
#include "_UI/Popup/PopupManager.h"
#include "_UI/Popup/TutoAnimController.h"
#include "engine/LineRenderer.h"
#include "engine/Templates.h"
#include "engine/ui/UiFactory.h"

namespace game {

using engine::ui::UiFactory;

void MiniTutorialPopup::Register() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& g) {
        PopupFrame f = PopupFrame::Build(g, {900, 1000}, "Tutorial_Title");
        auto* p = g.AddComponent<MiniTutorialPopup>();
        engine::GameObject* panel = f.panel->gameObject();
        auto* stage = UiFactory::Panel(panel, "Animation", {700, 500}, {0, 110}, {0.14f, 0.17f, 0.28f, 1}, 24);
        stage->raycastTarget = false;
        auto* anim = stage->gameObject()->AddComponent<TutoAnimController>();
        auto* text = UiFactory::Label(panel, "TutorialText", "", {800, 120}, {0, -230}, 48);
        anim->TutorialText = text;
        // The bolt across the page's picture.
        engine::GameObject* bolt = engine::GameObject::Create("Lightning", stage->gameObject());
        bolt->AddComponent<engine::LineRenderer>();
        auto* lightning = bolt->AddComponent<AnimationLightning>();
        lightning->mStartPosition = {-300, 0, 0};
        lightning->mEndPosition = {300, 0, 0};
        lightning->Speed = 1200;
        lightning->ParticleEndTime = 0.8f;
        // The bolt starts hidden; the controller is given its handle on the next line.
        bolt->SetActive(false);
        anim->Lightningobj.emplace_back(bolt);
        p->_tutorialAnimator = stage->gameObject();
        auto* more = UiFactory::MakeButton(panel, "MoreTutorial", "Tutorial_More", {420, 120}, {0, -390}, true,
                                           {0.3f, 0.55f, 0.85f, 1});
        p->Bind(more, [p] { p->OnClickMoreTutorial(); }, true);
        p->Bind(f.closeButton, [p] { p->OffPopupSetting(); });
    });
}

void MiniTutorialPopup::OnPopupSetting() {
    OpenCommon();  // the popup sound and the board's swaps locked
    // The close comes after OpenCommon, so the automatic run goes through the same lock and
    // release as a player does.
    if (EditorAutoModeControll::_isAutoMode) OffPopupSetting();
}

void MiniTutorialPopup::OffPopupSetting() {
    // A second press during the close animation must not run CloseCommon twice for one OpenCommon.
    if (IsClosing()) return;
    CloseCommon();
    PlayPopupSound();
    CloseWith("Off");
}

void MiniTutorialPopup::OnTutorial(int num) {
    if (engine::GameObject* g = _tutorialAnimator.get())
        if (auto* anim = g->GetComponent<TutoAnimController>()) {
            // The page number is set before the coroutine starts, so the coroutine begins with the
            // requested page.
            anim->OnWhatTutorial(num);
            anim->StartCorutine();
        }
}

void MiniTutorialPopup::OnClickMoreTutorial() {
    // This page closes first, so its CloseCommon has run before the tutorial book opens. The
    // PopupManager is looked up on the parent object, which means the popup has to be a direct
    // child of it.
    OffPopupSetting();
    if (engine::GameObject* parent = gameObject()->parent())
        if (auto* pm = parent->GetComponent<PopupManager>()) pm->OnClickTutorial();
}

}  // namespace game
