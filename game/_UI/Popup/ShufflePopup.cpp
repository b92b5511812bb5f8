/*
 * Registers the shuffle notice as a banner whose title is set by term and whose lifetime is 1.5,
 * the value TimedNotice works with.
 */
#include "_UI/Popup/ShufflePopup.h"

#include "_UI/Popup/PopupFrame.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Text.h"

namespace game {

void ShufflePopup::Register() {
    engine::Templates::Register("Popup_Shuffle", [](engine::GameObject& g) {
        PopupFrame f = PopupFrame::BuildBanner(g, {760, 220}, "");
        f.title->SetTerm("Shuffle");
        g.AddComponent<ShufflePopup>()->lifetime = 1.5f;
    });
}

}  // namespace game
