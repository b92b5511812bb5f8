/*
 * Builds a framed popup with a text and two buttons: one opens the promoted game's URL from the
 * settings, the other closes the popup. The back key takes the same closing path as the close
 * button.
 */
#include "_UI/Popup/MoreGamePopup.h"

#include "07. Settings/StaticGameSettings.h"
#include "_UI/Popup/PopupFrame.h"
#include "engine/Templates.h"
#include "engine/UrlOpener.h"
#include "engine/ui/UiFactory.h"

namespace game {

using engine::ui::UiFactory;

void MoreGamePopup::Register() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& g) {
        PopupFrame f = PopupFrame::Build(g, {860, 700}, "MoreGame");
        auto* p = g.AddComponent<MoreGamePopup>();
        UiFactory::Label(f.panel->gameObject(), "Text", "", {760, 200}, {0, 90}, 42)->SetTerm("MoreGame_Text");
        auto* go = UiFactory::MakeButton(f.panel->gameObject(), "Promoted", "MoreGame_Open", {380, 120}, {0, -190}, true);
        p->Bind(go, [p] { p->OnClickTallowrig(); });
        p->Bind(f.closeButton, [p] { p->OffPopupSetting(); }, true);
    });
}

void MoreGamePopup::OnClickTallowrig() { engine::UrlOpener::Open(StaticGameSettings::PromotedGameURL()); }

// A second close request while the popup is already closing is dropped, so the sounds and the
// "Off" step aren't repeated.
void MoreGamePopup::OffPopupSetting() {
    if (IsClosing()) return;
    PlayPopupSound();
    PlayButtonSound();
    CloseWith("Off");
}

}  // namespace game
