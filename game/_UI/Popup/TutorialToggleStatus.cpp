/*
 * Shows or hides a page's picture by the toggle's current state. Only a toggle that is on sends
 * its term, so the page being left can't overwrite the new page's text.
 */
#include "_UI/Popup/TutorialToggleStatus.h"

#include "_UI/Popup/TutorialPopup.h"
#include "engine/GameObject.h"
#include "engine/ui/Toggle.h"

namespace game {

void TutorialToggleStatus::OnClickToggle(const std::string& TermName) {
    const engine::ui::Toggle* toggle = _toggle.get();
    engine::GameObject* picture = _activeObject.get();
    if (!toggle) return;
    if (!toggle->isOn()) {
        if (picture) picture->SetActive(false);
        return;
    }
    if (picture) picture->SetActive(true);
    if (TutorialPopup* book = _tutorialMaster.get()) book->ChangeText(TermName);
}

}  // namespace game
