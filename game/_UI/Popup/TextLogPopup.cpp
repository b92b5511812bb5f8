/*
 * Shows the player a short message whose text is picked by a numeric code or given directly as a
 * term. The builder in Register keeps the label in _localization, and SetString and SetMessageTerm
 * later write through that handle, leaving the text alone when it yields nothing. The SuccessLoad
 * code also sets off a refresh beyond the popup.
 */
#include "_UI/Popup/TextLogPopup.h"

#include "_Module/LanguageManager.h"
#include "_Module/TextLogSink.h"
#include "_UI/Popup/PopupFrame.h"
#include "_UI/Popup/PopupManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UiFactory.h"

namespace game {

using engine::ui::UiFactory;

void TextLogPopup::Register() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& g) {
        PopupFrame f = PopupFrame::Build(g, {860, 560}, "", false);
        auto* p = g.AddComponent<TextLogPopup>();
        auto* text = UiFactory::Label(f.panel->gameObject(), "Message", "", {760, 260}, {0, 60}, 42);
        text->SetTerm(kTemplateTerm);
        p->_localization = text;
        auto* ok = UiFactory::MakeButton(f.panel->gameObject(), "OK", "OK", {320, 120}, {0, -170}, true);
        p->Bind(ok, [p] { p->OffPopupSetting(); }, true);
    });
}

std::string TextLogPopup::TermOf(int num) {
    // The message table is the one the services speak in.
    return TextLogSink::Term(num);
}

void TextLogPopup::SetString(int num) {
    // An empty term leaves the label untouched, so it keeps whichever term was set before.
    if (const std::string term = TermOf(num); !term.empty())
        if (auto* t = _localization.get()) t->SetTerm(term);
    if (num != TextLogSink::SuccessLoad) return;
    PopupManager* m = PopupManager::GetInstance();
    if (m) {
        m->CloseLoadingPop();
        m->GoldFix();
    }
    // The language is initialised even without a popup manager, and before resettingButton runs.
    if (LanguageManager* l = LanguageManager::GetInstance()) l->Init();
    if (m && m->resettingButton) m->resettingButton();
}

void TextLogPopup::SetMessageTerm(const std::string& term) {
    if (auto* t = _localization.get()) t->SetTerm(term);
}

void TextLogPopup::OffPopupSetting() {
    CloseWith("");  // no animation: gone at once
}

}  // namespace game
