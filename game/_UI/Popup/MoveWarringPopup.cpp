/*
 * Registers a short-lived banner with the FiveMovesLeft text and a lifetime of 1.5, and plays its
 * sound on opening; without a SoundManager it appears silently.
 */
#include "_UI/Popup/MoveWarringPopup.h"

#include "_Module/SoundManager.h"
#include "_UI/Popup/PopupFrame.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Text.h"

namespace game {

void MoveWarringPopup::Register() {
    engine::Templates::Register("Popup_MoveWarring", [](engine::GameObject& g) {
        PopupFrame f = PopupFrame::BuildBanner(g, {760, 200}, "", {0, 200});
        f.title->SetTerm("FiveMovesLeft");
        g.AddComponent<MoveWarringPopup>()->lifetime = 1.5f;
    });
}

void MoveWarringPopup::OnPopupSetting() {
    if (SoundManager* s = SoundManager::GetInstance()) s->Play(s->ShowFiveCount);
}

}  // namespace game
